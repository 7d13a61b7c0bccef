// Cards counted by rank and by suit, as bit sets: all that the ranking of hands needs to know of them.
#pragma once

#include <array>
#include <span>

#include "cards/Card.h"

// One bit a rank, from bit 0 for the two up to bit 12 for the ace.
using RankSet = unsigned;

inline constexpr int lowestRank = 2;
inline constexpr int handSize = 5;

constexpr RankSet RankBit(int strength) {
    return 1u << (strength - lowestRank);
}

// The same ranks moved up one bit, with the ace also at bit 0, where it begins the lowest straight.
constexpr unsigned WithLowAce(RankSet ranks) {
    return ranks << 1 | ((ranks & RankBit(Card::aceHigh)) != 0);
}

class CardCounts {
public:
    struct Suit {
        int count = 0;
        RankSet ranks = 0;
    };

    // Throws std::out_of_range for a card without a rank or with an unknown suit.
    void Add(std::span<const Card> cards);

    // `count` is 1 to 4.
    RankSet AtLeast(int count) const { return heldMoreThan[count - 1]; }
    // `count` is 1 to 3.
    RankSet Exactly(int count) const { return AtLeast(count) & ~AtLeast(count + 1); }

    // The cards without a suit, then those of Card::suits.
    const std::array<Suit, Card::suits.size() + 1>& Suits() const { return suits; }

private:
    std::array<RankSet, 4> heldMoreThan{};
    std::array<Suit, Card::suits.size() + 1> suits{};
};
