/*
 * Checks the evaluation of poker hands against results worked out in other ways. Every five-card
 * hand is ranked and compared with the known counts and with an order computed here; seven-card
 * hands are then compared with the best of their fives. Tables of single cases cover exact
 * strengths, refused cards, draws and the nuts.
 */
#include <unordered_set>

#include "cards/Deck.h"
#include "cards/Holdem.h"
#include "support/CardNames.h"
#include "support/DataTest.h"

namespace {

using namespace testing;
using HoldemTest = DataTest;

// Calls `visit` once for every way to fill `hand` from `first` on with cards of `pool`.
template <class Visit>
void ForEachHand(Holdem::Cards pool, std::span<Card> hand, const Visit& visit, std::size_t first = 0) {
    // Every place is filled, so the hand is complete. It is the caller's own storage and is
    // overwritten for the next one.
    if (first == hand.size()) return visit();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        hand[first] = pool[i];
        // Goes on only with later cards of the pool, so each set of cards comes once and not in
        // every order.
        ForEachHand(pool.subspan(i + 1), hand, visit, first + 1);
    }
}

// Poker's order within a class, worked out independently: the ranks by how often they are held, then by
// height.
std::vector<int> TieBreakers(Holdem::Cards hand) {
    std::vector<int> ranks;
    for (const Card& card : hand) ranks.push_back(card.strength());
    const auto order = [all = ranks](int rank) {
        // Pairs compare by count first and by rank second, so 9 9 A K 5 gives 9, 9, 14, 13, 5.
        return std::pair(std::count(all.begin(), all.end(), rank), rank);
    };
    std::sort(ranks.begin(), ranks.end(), [&](int a, int b) { return order(a) > order(b); });
    // In the straight from ace to five the ace is the lowest card, so this hand must rank below 6
    // 5 4 3 2.
    return ranks == std::vector{14, 5, 4, 3, 2} ? std::vector{5, 4, 3, 2, 1} : ranks;
}

TEST_F(HoldemTest, AllFiveCardHandsFallIntoPokersKnownClassesAndOrder) {
    // Dividing a strength by this gives its class: 601,300,070 gives 6, a full house.
    constexpr int roleUnit = 100'000'000;
    int counts[10] = {};
    std::unordered_set<int> seen;
    std::map<int, std::pair<int, std::vector<int>>> orderByStrength;
    Card hand[5];
    ForEachHand(Deck().GetRandomCombination(52), hand, [&] {
        const int strength = Holdem::RoleStrength(hand);
        ++counts[strength / roleUnit];
        // One hand for each strength is enough, as hands of equal strength should have equal
        // tie-breakers.
        if (seen.insert(strength).second)
            orderByStrength[strength] = {strength / roleUnit, TieBreakers(hand)};
    });
    // From high card up to royal flush; together 2,598,960, the number of five-card hands.
    EXPECT_THAT(counts, ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4));
    EXPECT_EQ(seen.size(), 7'462);
    // The map runs from weak to strong, so class and tie-breakers must rise strictly from each
    // entry to the next.
    const auto misordered =
        std::adjacent_find(orderByStrength.begin(), orderByStrength.end(),
                           [](const auto& a, const auto& b) { return a.second >= b.second; });
    EXPECT_TRUE(misordered == orderByStrength.end()) << misordered->first;
}

TEST_F(HoldemTest, SevenCardsAreAsStrongAsTheirBestFive) {
    for (int i = 0; i < 5'000; ++i) {
        const std::vector<Card> seven = Deck().GetRandomCombination(7);
        int best = 0;
        Card five[5];
        // Tries all 21 ways to choose five of the seven cards.
        ForEachHand(seven, five, [&] { best = std::max(best, Holdem::RoleStrength(five)); });
        const Holdem::Cards cards = seven;
        ASSERT_EQ(Holdem::RoleStrength(cards.first(2), cards.subspan(2, 3), cards.last(2)), best) << i;
    }
}

TEST_F(HoldemTest, ExactStrengthsOfRareAndShortHands) {
    // The hundred millions give the class. A side card of rank r adds 2 to the power r - 2 in high
    // cards, pairs, threes and flushes: 4096 for an ace, 32 for a seven; a deuce adds nothing. A
    // pair adds its rank squared times 10,000, so nines give 810,000. Two pairs of kings and nines
    // give 1,300,000 + 9,000, and a fifth card of five adds 25.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"As Kd", 4096 + 2048},
        {"7s 5d 4d 3d 2c", 32 + 8 + 4 + 2},
        {"As As", 101'960'000},
        {"9s 9d Ah Kc 5c", 100'810'000 + 4096 + 2048 + 8},
        {"Ks Kd 9h 9c 5c 5d 2s", 201'309'025},
        {"Ks Kd 9h 9c", 201'309'000},
        {"7s 7d 7h Ac 3c", 300'490'000 + 4096 + 2},
        {"As 2d 3h 4c 5c", 400'010'000},
        {"Ah Jh 9h 6h 3h 2h", 500'000'000 + 4096 + 512 + 128 + 16 + 2},
        {"Ks Kd Kh 7s 7d 7h Ac", 601'300'070},
        {"2s 2d 2h 7s 7d 9h 9c", 600'200'090},
        {"3s 3d 3h 3c Qs Qd Qh", 700'090'144},
        {"3s 3s 3s 3s 3s", 700'090'000},
        {"Ah 2h 3h 4h 5h 6s 7s", 800'010'000},
        {"9c Tc Jc Qc Kc Ac", 900'000'000},
    };
    for (const auto& [cards, strength] : cases)
        EXPECT_EQ(Holdem::RoleStrength(Cards(cards)), strength) << cards;
}

TEST_F(HoldemTest, ImpossibleCardsAreRefused) {
    for (const Card& card : {Card{}, Card{14, "s"}, Card{2, "x"}, Card{2, "ss"}}) {
        EXPECT_THROW(Holdem::RoleStrength({&card, 1}), std::out_of_range);
    }
    // These cards are all possible, but the hand holds only one.
    EXPECT_THROW(Holdem::IsNuts(Cards("As"), Cards("Ad Ah Ac")), std::out_of_range);
}

TEST_F(HoldemTest, Draws) {
    // In the plain cases the number counts the ranks that complete a straight: 6 7 8 9 takes a
    // five or a ten, so 2, and 7 8 9 J only a ten, so 1.
    const std::tuple<const char*, const char*, int, bool> cases[] = {
        {"8h 9d", "6c 7s Kd", 2, false},     // open-ended
        {"9h Jd", "7c 8s Kd", 1, false},     // gutshot
        {"Jh Qd", "Kc 2s 7d Th", 2, false},  // the ace completes it
        {"2h 3d", "4c 5s Kd", 2, false},     // at the low end too
        {"8h 9d", "6c 7s Td", 0, false},     // made already
        {"8s 9s", "6s 7s Kd", 0, true},      // every added spade is more than a straight
        {"Ah 9h", "6h 2h Kd", 0, true},     {"Ah 9h", "6h 2h Kh", 0, true}, {"Ah 9h", "6h 2c Kd", 0, false},
        {"Th Jh", "Qh Kh 2d", 2, false},  // the ace of hearts is more than a flush
    };
    for (const auto& [hand, board, straightRanks, isFlushDraw] : cases) {
        EXPECT_EQ(Holdem::IsStraightDraw(Cards(hand), Cards(board)), straightRanks) << hand << " " << board;
        EXPECT_EQ(Holdem::IsFlushDraw(Cards(hand), Cards(board)), isFlushDraw) << hand << " " << board;
    }
}

TEST_F(HoldemTest, Nuts) {
    // True if no other two cards could beat the hand on this board. The player's own cards count
    // as taken: with As Kd on Ah Ac Ks nobody else can hold both missing aces, so aces full of
    // kings is the best.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"As Kd", "Ah Kc 7s", false},   {"Ks Kd", "Kh 8c 3s", true},     {"8s 8d", "Kh 8c 3s", false},
        {"Ks Kd", "Kh Qc 9s", false},   {"As Ad", "Ah 5c 3s", false},    {"Ks Kd", "Kh 8h 3h", false},
        {"Ks Ad", "Kh Kc 3s", false},   {"Ts Jd", "7h 8c 9s", true},     {"5s 6d", "7h 8c 9s", false},
        {"Ts Jd", "7h 8h 9h", false},   {"Ts Jd", "7h 8c 9s 9d", false}, {"Ah 2h", "Kh 8h 3h", true},
        {"Qh 2h", "Kh 8h 3h", false},   {"Ah 2h", "Kh 8h 3h 3d", false}, {"Ah 2h", "9h 8h 7h", false},
        {"As Kd", "Ah Ac Ks", true},    {"Ks Kd", "Kh 8c 8s", false},    {"As 3d", "Ah Ac Ks 3c", false},
        {"As Ad", "Ah Ac 3s", true},    {"As Ad", "Ah Ac 3h 4h", false}, {"3s 3d", "3h 3c Ks Kd", false},
        {"As 2d", "9h 9c 9s 9d", true}, {"Ks Kd", "9h 9c 9s 9d", false}, {"Th Jh", "7h 8h 9h", true},
        {"5h 6h", "7h 8h 9h", false},   {"Ah Kh", "Th Jh Qh", true},
    };
    for (const auto& [hand, board, isNuts] : cases) {
        EXPECT_EQ(Holdem::IsNuts(Cards(hand), Cards(board)), isNuts) << hand << " on " << board;
    }
}

}  // namespace
