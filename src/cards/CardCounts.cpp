/*
 * Tallies cards into bit sets by rank and by suit, which build up over successive calls of Add;
 * after a throw, the cards before the bad one remain counted.
 */
#include "cards/CardCounts.h"

#include <stdexcept>

namespace {

// A table, because a branch on the suits of random cards is mispredicted half the time.
constexpr auto suitIndexByLetter = [] {
    std::array<unsigned char, 256> indices{};
    for (std::size_t i = 0; i < Card::suits.size(); ++i) indices[Card::suits[i][0]] = i + 1;
    return indices;
}();

int SuitIndex(const std::string& suit) {
    if (suit.empty()) return 0;
    const int index = suitIndexByLetter[static_cast<unsigned char>(suit.front())];
    if (index == 0 || suit.size() != 1) throw std::out_of_range("カードのスートが不正です");
    return index;
}

}  // namespace

void CardCounts::Add(std::span<const Card> cards) {
    for (const Card& card : cards) {
        if (card.number < Card::ace || card.number > Card::king)
            throw std::out_of_range("カードの数字が不正です");
        const RankSet rank = RankBit(card.strength());
        // From the top down, so that a level takes from the one below before this card marks it.
        // Going up, a single card would reach all four levels.
        for (std::size_t n = heldMoreThan.size() - 1; n > 0; --n)
            heldMoreThan[n] |= heldMoreThan[n - 1] & rank;
        heldMoreThan[0] |= rank;

        Suit& suit = suits[SuitIndex(card.suit)];
        ++suit.count;
        suit.ranks |= rank;
    }
}
