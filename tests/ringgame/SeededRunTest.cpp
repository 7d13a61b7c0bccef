// Random play from the title on, checked against what must hold of every hand in the saved log.
#include <regex>
#include <set>

#include "base/Random.h"
#include "base/Strings.h"
#include "driver/RingSteps.h"
#include "ringgame/RingGameTest.h"

namespace {

// One hand, replayed from its text alone.
struct ReplayedHand {
    explicit ReplayedHand(const std::string& log) {
        for (const std::string_view line : Split(log, '\n')) Read(std::string(line));
    }

    // The bets of the last street are never moved to the earlier ones, so both maps are needed for
    // the total. A name that never sat down makes this throw.
    int Staked(const std::string& name) const { return earlierBets.at(name) + streetBets.at(name); }

    std::string id;
    int button = 0;
    std::set<std::string> inHand;
    std::map<std::string, std::vector<Card>> holeCards;
    std::vector<Card> board;
    std::map<std::string, int> earlierBets, streetBets, collected;
    std::vector<int> pots;

private:
    void Read(const std::string& line) {
        // Forms must match the whole line. The greedy .* before the amount picks the last one, so
        // a raise from one sum to another yields the higher. In the same way a street with several
        // brackets yields only its last, the newly dealt cards.
        static const std::regex header(R"(Poker Hand #(\d{15}):.*)"),
            table(R"(Table .* #(\d) is the button)"), seat(R"(Seat \d: (\w+) \(\$1000 in chips\))"),
            bet(R"((\w+): (?:posts|calls|bets|raises).*\$(\d+))"), pass(R"((\w+): (folds|checks))"),
            street(R"(\*\*\* (?:FLOP|TURN|RIVER) .*\[(.*)\])"),
            cards(R"((?:Dealt to )?(\w+)(?:: shows)? \[(.*)\])"), win(R"((\w+) collected \$(\d+) from pot)"),
            pot(R"(Total pot \$(\d+) .*)");
        std::smatch found;
        const auto is = [&](const std::regex& form) { return std::regex_match(line, found, form); };
        if (is(header)) id = found[1];
        if (is(table)) button = std::stoi(found[1]);
        if (is(seat)) Sit(found[1]);
        // All forms write to the same match, so it is read right after the form that succeeded.
        // The second form is tried only if the first failed.
        if (is(bet) || is(pass)) Act(found[1], found[2]);
        if (is(street)) NextStreet(Cards(found[1]));
        if (is(cards)) holeCards[found[1]] = Cards(found[2]);
        if (is(win)) collected[found[1]] += std::stoi(found[2]);
        if (is(pot)) pots.push_back(std::stoi(found[1]));
    }

    void Sit(const std::string& name) {
        inHand.insert(name);
        // The entries outlive a fold, because the chips of a folded seat still belong to the pot.
        earlierBets[name] = streetBets[name] = 0;
    }

    void Act(const std::string& name, const std::string& wordOrAmount) {
        // Checked before the action is applied: the seat is still in, has an opponent left and has
        // chips behind. The name is looked up first, since Staked would throw on an unknown one.
        EXPECT_TRUE(inHand.contains(name) && inHand.size() > 1 && Staked(name) < Setting::startChip)
            << name << " had nothing to decide";
        if (wordOrAmount == "folds") inHand.erase(name);
        // The amount replaces the old one rather than adding to it, so it is read as the seat's
        // total for this street.
        if (const auto amount = ParseInt(wordOrAmount)) streetBets[name] = *amount;
    }

    void NextStreet(const std::vector<Card>& cards) {
        board.insert(board.end(), cards.begin(), cards.end());
        // The exchange moves the bet over and leaves 0 for the new street.
        for (auto& [name, bet] : streetBets) earlierBets[name] += std::exchange(bet, 0);
    }
};

void ExpectNoCardTwice(const ReplayedHand& hand) {
    std::set<std::string> seen;
    for (const Card& card : hand.board) EXPECT_TRUE(seen.insert(card.name()).second);
    for (const auto& [name, cards] : hand.holeCards) {
        for (const Card& card : cards) EXPECT_TRUE(seen.insert(card.name()).second);
    }
}

std::set<std::string> RightfulWinners(const ReplayedHand& hand) {
    // A hand won by folds may end on any street, so neither the board nor the hole cards are
    // looked at.
    if (hand.inHand.size() == 1) return hand.inHand;
    EXPECT_EQ(hand.board.size(), 5);
    std::map<int, std::set<std::string>> byStrength;
    for (const std::string& name : hand.inHand) {
        EXPECT_EQ(hand.Staked(name), hand.Staked(*hand.inHand.begin()));
        byStrength[Holdem::RoleStrength(hand.holeCards.at(name), hand.board)].insert(name);
    }
    // The map is sorted by strength, so its last entry holds the best hand and everyone who ties
    // with it.
    return byStrength.rbegin()->second;
}

// The stacks start equal, so there is never a side pot with chips in it.
void ExpectTheBestHandsShareAllThatWasStaked(const ReplayedHand& hand) {
    int staked = 0;
    for (const auto& [name, bet] : hand.streetBets) staked += hand.Staked(name);
    // One pot line is expected, holding the chips of every seat, folded ones included.
    EXPECT_EQ(hand.pots, std::vector{staked});

    const std::set<std::string> winners = RightfulWinners(hand);
    std::map<std::string, int> shares;
    // A split drops the remainder: 100 among three gives 33 each.
    for (const std::string& name : winners) shares[name] = staked / static_cast<int>(winners.size());
    EXPECT_EQ(hand.collected, shares);
}

struct Table {
    int seats;
    int position;
};

class SeededRun : public RingGameTest, public testing::WithParamInterface<Table> {};

TEST_P(SeededRun, EveryHandAddsUp) {
    constexpr int count = 40;
    const auto [seats, position] = GetParam();
    // The seed differs from table to table (21, 22, 30, 60) and makes a failing run repeatable.
    Random::Seed(10 * seats + position);
    RingSteps::Start(*this, seats, position);
    RingSteps::PlayHands(*this, count);

    Restart();
    ASSERT_EQ(UserData::SessionList.size(), 1);
    const auto& [sessionId, session] = UserData::SessionList.front();
    std::set<std::string> ids;
    int played = 0, showdowns = 0, result = 0;
    for (const HandRecord& record : UserData::LoadLog(sessionId)) {
        SCOPED_TRACE(record.log);
        ReplayedHand hand(record.log);
        ExpectNoCardTwice(hand);
        ExpectTheBestHandsShareAllThatWasStaked(hand);
        // Without a fixed position the button starts on seat 1 and moves on by one: 1, 2, 3, 1
        // with three seats. This relies on played being raised only further down.
        EXPECT_EQ(hand.button, position != Setting::unfixed ? position : played % seats + 1);
        EXPECT_TRUE(ids.insert(hand.id).second);
        ++played;
        showdowns += hand.inHand.size() > 1;
        // The lookup adds an entry of 0 when Hero won nothing, so it has to come after the check
        // that compares collected with the shares.
        result += hand.collected["Hero"] - hand.Staked("Hero");
    }
    EXPECT_EQ(played, count);
    // Without a showdown the comparison of hand strengths would never have run.
    EXPECT_GT(showdowns, 0);
    // The result kept with the session must equal the sum over the replayed hands.
    EXPECT_EQ(session, (SessionEntry{seats, position, GameMaster::fixHand, result, Setting::bigBlind}));
}

INSTANTIATE_TEST_SUITE_P(At, SeededRun, testing::Values(Table{2, 1}, Table{2, 2}, Table{3, 0}, Table{6, 0}),
                         [](const auto& test) {
                             return std::to_string(test.param.seats) + "SeatsPosition" +
                                    std::to_string(test.param.position);
                         });

}  // namespace
