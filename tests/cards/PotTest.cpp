/*
 * Turns bets, active seats and all-in seats into pots and checks their sizes and holders, first on
 * fixed cases, then on random hands against a sum that needs no pots. Pot keeps its state in
 * statics, so Initialize has to come before the first MakePot of a case or hand. Within a hand
 * MakePot runs once a street and the pots add up.
 */
#include "base/Random.h"
#include "cards/Pot.h"
#include "support/DataTest.h"

namespace {

using namespace testing;
using PotTest = DataTest;
using Pots = std::vector<std::pair<int, Pot::Seats>>;

Pots CurrentPots() {
    Pots pots;
    for (const auto& [number, chips] : Pot::potAmountList()) {
        pots.emplace_back(chips, Pot::potRightHolderList().at(number));
    }
    return pots;
}

TEST_F(PotTest, EveryAllInAmountOpensAPot) {
    // Bets, active seats, all-in seats and the pots expected. In the last case seat 3 is all in
    // for 50, so the first pot takes 3 * 50 = 150; the remaining 550 + 150 go to seat 1 alone,
    // since seat 2 pays without being active.
    const std::tuple<Pot::Bets, Pot::Seats, Pot::Seats, Pots> cases[] = {
        {{{1, 10}, {2, 0}, {3, 5}}, {1, 2}, {}, {{15, {1, 2}}}},
        {{{1, 300}, {2, 100}, {3, 100}}, {1, 2, 3}, {2, 3}, {{300, {1, 2, 3}}, {200, {1}}}},
        {{{1, 50}, {2, 100}, {3, 100}}, {1, 2, 3}, {1, 2}, {{150, {1, 2, 3}}, {100, {2, 3}}, {0, {}}}},
        {{{1, 300}, {2, 100}, {3, 20}}, {1, 2}, {1, 2}, {{220, {1, 2}}, {200, {1}}, {0, {}}}},
        {{{1, 600}, {2, 200}, {3, 50}}, {1, 3}, {3}, {{150, {1, 3}}, {700, {1}}}},
    };
    for (const auto& [bets, active, allIn, pots] : cases) {
        Pot::Initialize();
        Pot::MakePot(bets, active, allIn);
        EXPECT_EQ(CurrentPots(), pots);
    }
}

// One hand of random folds, calls and all-ins, in which seat 1 sets the bet and covers everyone.
class RandomHand {
public:
    RandomHand() {
        // Four streets of at most 100 cost at most 400, so seat 1 with 1000 cannot run out.
        for (int seat = 1; seat <= 6; ++seat) stacks[seat] = seat == 1 ? 1000 : Random::Range(1, 300);
    }

    void PlayStreet() {
        const int level = Random::Range(0, 100);
        Pot::Bets bets;
        Pot::Seats active, allIn;
        for (const auto& [seat, stack] : stacks) {
            const int left = folded[seat] ? 0 : stack - paid[seat];
            const bool folds = seat != 1 && left > 0 && Random::Range(0, 6) == 0;
            // With 20 left at a level of 50 a seat pays 20 and is all in; if it folds, it leaves
            // 10 behind.
            bets[seat] = std::min(left, level) / (folds ? 2 : 1);
            paid[seat] += bets[seat];
            folded[seat] |= folds;
            if (left == 0 || folds) continue;
            active.push_back(seat);
            if (bets[seat] == left) allIn.push_back(seat);
        }
        Pot::MakePot(bets, active, allIn);
    }

    std::map<int, int> stacks, paid;
    std::map<int, bool> folded;
};

// That seat 1 can win everything that was paid shows that no chip is lost.
TEST_F(PotTest, EachSeatCanWinFromEveryOtherAtMostWhatItPaid) {
    for (int i = 0; i < 1'000; ++i) {
        Pot::Initialize();
        RandomHand hand;
        for (int street = 0; street < 4; ++street) hand.PlayStreet();
        for (const auto& [seat, paid] : hand.paid) {
            if (hand.folded[seat]) continue;
            int matched = 0, winnable = 0;
            // A seat that paid 30 against 100 and 20 can win 30 + 30 + 20 = 80, its own chips
            // included.
            for (const auto& other : hand.paid) matched += std::min(paid, other.second);
            for (const auto& [chips, holders] : CurrentPots()) {
                winnable += chips * std::count(holders.begin(), holders.end(), seat);
            }
            ASSERT_EQ(winnable, matched) << "hand " << i << ", seat " << seat;
            ASSERT_TRUE(seat != 1 || Pot::totalPotSize() == matched) << "hand " << i;
        }
    }
}

}  // namespace
