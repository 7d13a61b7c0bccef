/*
 * Checks the rules of a drill without starting the application: how answers are judged, how hands
 * are drawn and which cards stand for a hand. The fixture seeds chance, so the drawing test sees
 * the same hands in each run.
 */
#include <set>

#include "ranges/Setting.h"
#include "support/DataTest.h"
#include "training/DrillRules.h"

using ActionType = Holdem::ActionType;

namespace {

using DrillRulesTest = DataTest;

TEST_F(DrillRulesTest, VerdictsAndFrequencies) {
    // Both arrays go by answer in the order fold, call, bet. A call with percentage 25 is right as
    // a call, 75 times in 100, and as a bet, 25 times. At level Raise the percentage plays no
    // part: 30 still gives the bet 100.
    const struct {
        RangeEntry hand;
        std::array<bool, 3> isRight;
        std::array<int, 3> frequency;
    } cases[] = {
        {{RangeLevel::Raise, 30}, {false, false, true}, {0, 0, 100}},
        {{RangeLevel::Call, 0}, {false, true, false}, {0, 100, 0}},
        {{RangeLevel::Call, 25}, {false, true, true}, {0, 75, 25}},
        {{RangeLevel::Fold, 0}, {true, false, false}, {100, 0, 0}},
        {{RangeLevel::Fold, 40}, {true, false, true}, {60, 0, 40}},
    };
    const ActionType answers[] = {ActionType::Fold, ActionType::Call, ActionType::Bet};
    for (const auto& [hand, isRight, frequency] : cases) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(DrillRules::IsRight(answers[i], hand), isRight[i]) << hand.percentage << " " << i;
            EXPECT_EQ(DrillRules::Frequency(answers[i], hand), frequency[i]) << hand.percentage << " " << i;
        }
    }
}

TEST_F(DrillRulesTest, PlayAndFoldComeAtEvenOddsAndNoHandComesTwiceUntilOneKindRunsOut) {
    const Range range = Setting::GetRange(6, 1, "AI");
    const HandPool pool = range.QuestionPool();
    const auto foldsIn = [&](const HandPool& hands) {
        return std::count_if(hands.begin(), hands.end(),
                             [&](auto& hand) { return !range.At(hand).IsInRange(); });
    };
    // With folds below a third of the pool, drawing without regard to kind would give about 333
    // folds in 1000 at most, far outside the range accepted at the end.
    ASSERT_LT(foldsIn(pool) * 3, std::ssize(pool)) << "the pool itself is lopsided";

    HandPool asked, drawn;
    for (int i = 0; i < 1000; ++i) {
        // DrawHand adds each hand to asked. Once every fold of the pool is in there, the next draw
        // starts afresh, leaving just the new hand. Only folds are watched, because at even odds
        // the smaller kind runs out first.
        const bool hasRunOut = foldsIn(asked) == foldsIn(pool);
        const std::size_t expected = hasRunOut ? 1 : asked.size() + 1;
        drawn.push_back(DrillRules::DrawHand(pool, range, asked));
        // A set drops duplicates, so a hand that came twice within a round would make the size
        // fall short.
        ASSERT_EQ(std::set(asked.begin(), asked.end()).size(), expected);
    }
    // At even odds the standard deviation over 1000 draws is about 16, so 50 leaves room for some
    // three of them.
    EXPECT_NEAR(foldsIn(drawn), 500, 50);
}

TEST_F(DrillRulesTest, TheCardsAreThoseOfTheHand) {
    for (const std::string& hand : HandGrid::RowByRow()) {
        const auto [first, second] = DrillRules::CardsOf(hand);
        EXPECT_EQ(first.numberName() + second.numberName(), hand.substr(0, 2));
        // "AKs" needs two cards of one suit. Names without the s, pairs such as "AA" included,
        // need two different suits.
        EXPECT_EQ(first.suit == second.suit, hand.back() == 's') << hand;
    }
}

}  // namespace
