// From the title to a question, for every seat and opener that the title offers.
#include <fmt/core.h>

#include "ranges/Setting3Bet.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "training/DrillTest.h"

using namespace testing;

namespace {

using Choice = DrillSteps::Choice;

// Seats are numbered from the button, 1, against the order of play: with six, UTG is 4, HJ 3, CO
// 2, the button 1, the small blind 6 and the big blind 5. Heads-up the button is also the small
// blind, so the big blind is 2.
int BigBlindAt(int seats) {
    return seats == 2 ? 2 : seats - 1;
}

// Starts with the unfixed seat, then adds the fixed ones. The three-bet seats and openers come
// from the built-in ranges, each seat once with any opener and once for each of its openers. The
// opening drill leaves out the big blind, who has nobody left to open against, so six seats give
// six choices.
std::vector<Choice> ChoicesAt(bool isThreeBet, int seats) {
    std::vector<Choice> choices = {{isThreeBet, seats, Setting::unfixed}};
    if (isThreeBet) {
        for (const auto& [position, openers] : Setting3Bet::rangeLevel.at("AI").at(seats)) {
            choices.push_back({true, seats, position, Setting::unfixed});
            for (const auto& opener : openers) choices.push_back({true, seats, position, opener.first});
        }
    } else {
        for (int position = 1; position <= seats; ++position) {
            if (position != BigBlindAt(seats)) choices.push_back({false, seats, position});
        }
    }
    return choices;
}

// Whether it is the three-bet drill, and the speed.
class EverySeat : public DrillTest, public WithParamInterface<std::tuple<bool, std::string>> {
protected:
    // Everyone between the big blind and the player has folded or opened; nobody after the player has acted.
    void ExpectPlayedUpTo(const Question& question) {
        const int seats = Setting::playerCount, bigBlind = BigBlindAt(seats);
        // Turns count from the first to act up to the big blind. With six seats UTG gets (5 - 1 -
        // 4 + 6) % 6 = 0 and the big blind 5; adding seats keeps the value from going negative.
        const auto turnOf = [&](int position) { return (bigBlind - 1 - position + seats) % seats; };
        for (int seat = 1; seat <= seats; ++seat) {
            const int position = Setting::PositionOfSeat(seat);
            const auto& player = At(fmt::format("Player/Parent/Seat{}", seat)).Get<PokerPlayer>();
            EXPECT_EQ(player.hand.size(), 2);
            EXPECT_EQ(player.isActive,
                      position == question.opener || turnOf(position) >= turnOf(question.position));
        }
        // The pot holds 15 before anyone opens. An open adds 30, but only 25 from the small blind,
        // whose 5 is already in.
        const bool smallBlindOpened = question.opener == (seats == 2 ? 1 : seats);
        EXPECT_EQ(TextAt("Pot/TotalPot/TotalPotCount"), !question.opener   ? "15"
                                                        : smallBlindOpened ? "40"
                                                                           : "45");
    }
};
INSTANTIATE_TEST_SUITE_P(At, EverySeat, Combine(Bool(), Values("Normal", "Fast")), [](const auto& test) {
    return (std::get<0>(test.param) ? "ThreeBet" : "Opening") + std::get<1>(test.param);
});

TEST_P(EverySeat, DealsALegalQuestion) {
    const auto& [isThreeBet, speed] = GetParam();
    UserData::SetSpeedSetting(speed);
    for (const int seats : {2, 3, 6}) {
        for (const Choice& choice : ChoicesAt(isThreeBet, seats)) {
            SCOPED_TRACE(fmt::format("{} seats, at {} against {}", seats, choice.position, choice.opener));
            DrillSteps::Start(*this, choice);
            const Question question = AwaitQuestion();
            if (seats > 2) {
                EXPECT_EQ(Setting::fixButtonPosition, choice.position);
            }
            const auto& [position, opener, hand] = question;
            // An unfixed choice accepts any seat or opener here; the range check below still ties
            // the hand to the seat that was dealt.
            EXPECT_THAT(choice.position, AnyOf(Setting::unfixed, position));
            EXPECT_THAT(choice.opener, AnyOf(Setting::unfixed, opener));
            EXPECT_THAT(isThreeBet ? Setting3Bet::GetQuestionRange(seats, position, opener, "AI")
                                   : Setting::GetQuestionRange(seats, position, "AI"),
                        Contains(hand));
            ExpectPlayedUpTo(question);

            Play(true);
            EXPECT_THAT(ShownUnder("UI/Right/Bet/Judge"), ElementsAre(StartsWith("Maru")));
            Tap("UI/Right/Button_Exit");
        }
    }
}

}  // namespace
