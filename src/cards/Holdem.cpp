// The evaluator. A strength is the role number in hundred millions, plus what orders the hands of that role.
#include "cards/Holdem.h"

#include <bit>

#include "cards/CardCounts.h"

namespace {

// Has to exceed what the strength within a role adds, since GetRoleNumber divides it away. The
// largest addend, for several aces with kickers, is under 2,000,000.
constexpr int roleUnit = 100'000'000;
constexpr RankSet tenToAce = RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13) | RankBit(Card::aceHigh);

constexpr int Base(Holdem::Role role) {
    return role * roleUnit;
}

// 0 when there is none.
int HighestRank(RankSet ranks) {
    return ranks == 0 ? 0 : static_cast<int>(std::bit_width(ranks)) - 1 + lowestRank;
}

// The summed weights of the `count` highest ranks. A rank weighs its bit, but the two weighs nothing.
int NumberStrength(RankSet ranks, int count) {
    // Each step clears the lowest bit. K Q 9 5 with a count of 3 loses the 5 and gives 2048 + 1024
    // + 128 = 3200. With too few ranks nothing is dropped.
    for (int surplus = std::popcount(ranks) - count; surplus > 0; --surplus) ranks &= ranks - 1;
    // Two sets of equally many ranks cannot differ in the two alone, so leaving it out keeps their
    // order.
    return static_cast<int>(ranks & ~RankBit(lowestRank));
}

// The lowest rank of the highest straight: 1 for the wheel, 0 when there is no straight.
int StraightLow(RankSet ranks) {
    const unsigned run = WithLowAce(ranks);
    // A bit survives only if the four above it are set too, and here bit 0 is the low ace. Five to
    // nine start at bit 4, so the width is 5.
    return static_cast<int>(std::bit_width(run & run >> 1 & run >> 2 & run >> 3 & run >> 4));
}

// The ranks of the first suit that has five cards and passes `test`; none when there is no such suit.
template <class Test>
RankSet FindSuited(const CardCounts& cards, Test test) {
    for (const CardCounts::Suit& suit : cards.Suits()) {
        if (suit.count >= handSize && test(suit.ranks)) return suit.ranks;
    }
    // Free to mean none, because a suit with five cards has at least one rank.
    return 0;
}

bool IsStraight(RankSet ranks) {
    return StraightLow(ranks) != 0;
}

RankSet FlushRanks(const CardCounts& cards) {
    return FindSuited(cards, [](RankSet) { return true; });
}

bool IsFlush(const CardCounts& cards) {
    return FlushRanks(cards) != 0;
}

bool IsStraightFlush(const CardCounts& cards) {
    return FindSuited(cards, IsStraight) != 0;
}

bool IsRoyalFlush(const CardCounts& cards) {
    return FindSuited(cards, [](RankSet ranks) { return (ranks & tenToAce) == tenToAce; }) != 0;
}

bool IsSameNumber(const CardCounts& cards, int sameCount) {
    return cards.AtLeast(sameCount) != 0;
}

bool IsFullHouse(const CardCounts& cards) {
    // Two threes count as well: K K K 7 7 7 has two bits in the union. Four of a kind is in
    // neither set, so it has to be tested before.
    return cards.Exactly(3) != 0 && std::popcount(cards.Exactly(3) | cards.Exactly(2)) >= 2;
}

bool IsTwoPairs(const CardCounts& cards) {
    return std::popcount(cards.Exactly(2)) >= 2;
}

int GetStraightStrength(RankSet ranks) {
    return 10'000 * StraightLow(ranks);
}

int GetStraightFlushStrength(const CardCounts& cards) {
    return GetStraightStrength(FindSuited(cards, IsStraight));
}

int GetSameNumberStrength(const CardCounts& cards, int sameCount) {
    const int rank = HighestRank(cards.AtLeast(sameCount));
    const RankSet others = cards.AtLeast(1) & ~cards.AtLeast(sameCount);
    const int kicker = HighestRank(others);
    const int kickers = sameCount == 4 ? kicker * kicker : NumberStrength(others, handSize - sameCount);
    // The smallest step between two ranks, from 2 to 3, is 50,000, more than kickers can add. A
    // pair of kings with A Q 9 gives 1,690,000 + 4096 + 1024 + 128 = 1,695,248.
    return rank * rank * 10'000 + kickers;
}

int GetFullHouseStrength(const CardCounts& cards) {
    const int three = HighestRank(cards.AtLeast(3));
    // A second three serves as the pair. RankBit needs a real rank, so this is for hands that
    // passed IsFullHouse.
    const int pair = HighestRank(cards.AtLeast(2) & ~RankBit(three));
    return three * 100'000 + pair * 10;
}

int GetFlushStrength(const CardCounts& cards) {
    return NumberStrength(FlushRanks(cards), handSize);
}

int GetTwoPairsStrength(const CardCounts& cards) {
    const int high = HighestRank(cards.AtLeast(2));
    const int low = HighestRank(cards.AtLeast(2) & ~RankBit(high));
    // With three pairs the lowest may be the kicker: A A K K Q Q J gives 1,400,000 + 13,000 + 144.
    const int kicker = HighestRank(cards.AtLeast(1) & ~RankBit(high) & ~RankBit(low));
    return high * 100'000 + low * 1'000 + kicker * kicker;
}

int GetHightCardStrength(const CardCounts& cards) {
    return NumberStrength(cards.AtLeast(1), handSize);
}

}  // namespace

const std::map<int, std::string> Holdem::RoleName = {
    {HighCard, "ハイカード"},
    {OnePair, "ワンペア"},
    {TwoPairs, "ツーペア"},
    {ThreeOfAKind, "スリーカード"},
    {Straight, "ストレート"},
    {Flush, "フラッシュ"},
    {FullHouse, "フルハウス"},
    {FourOfAKind, "フォーカード"},
    {StraightFlush, "ストレートフラッシュ"},
    {RoyalFlush, "ロイヤルフラッシュ"},
};

int Holdem::RoleStrength(Cards hand, Cards board, Cards board2) {
    CardCounts cards;
    for (const Cards part : {hand, board, board2}) cards.Add(part);

    // From the strongest down, since a hand can pass several tests: among seven cards, a flush may
    // also hold two pairs.
    if (IsRoyalFlush(cards)) return Base(RoyalFlush);
    if (IsStraightFlush(cards)) return Base(StraightFlush) + GetStraightFlushStrength(cards);
    if (IsSameNumber(cards, 4)) return Base(FourOfAKind) + GetSameNumberStrength(cards, 4);
    if (IsFullHouse(cards)) return Base(FullHouse) + GetFullHouseStrength(cards);
    if (IsFlush(cards)) return Base(Flush) + GetFlushStrength(cards);
    if (IsStraight(cards.AtLeast(1))) return Base(Straight) + GetStraightStrength(cards.AtLeast(1));
    if (IsSameNumber(cards, 3)) return Base(ThreeOfAKind) + GetSameNumberStrength(cards, 3);
    if (IsTwoPairs(cards)) return Base(TwoPairs) + GetTwoPairsStrength(cards);
    if (IsSameNumber(cards, 2)) return Base(OnePair) + GetSameNumberStrength(cards, 2);
    return Base(HighCard) + GetHightCardStrength(cards);
}

Holdem::Role Holdem::GetRoleNumber(Cards hand, Cards board, Cards board2) {
    return static_cast<Role>(RoleStrength(hand, board, board2) / roleUnit);
}
