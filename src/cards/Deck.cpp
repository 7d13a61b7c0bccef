/*
 * Keeps the undealt cards in a vector and deals from it at random or by request, erasing what it
 * deals. The const draws deal from a copy, which is how Shuffle can rebuild the deck from itself.
 */
#include "cards/Deck.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"

void Deck::Reset() {
    cards.clear();
    for (int number = Card::ace; number <= Card::king; ++number) {
        for (const char* suit : Card::suits) cards.push_back({number, suit});
    }
}

void Deck::Shuffle() {
    // Drawing as many cards as there are, without putting back, yields the same cards in random
    // order.
    cards = GetRandomCombination(cardCount());
}

void Deck::Remove(Card card) {
    std::erase(cards, card);
}

Card Deck::TakeRandomCard() {
    const Card card = Random::Pick(cards);
    Remove(card);
    return card;
}

Card Deck::TakeSpecificCard(const std::string& suit, int number) {
    const auto found = std::find(cards.begin(), cards.end(), Card{number, suit});
    // A copy, since Remove would invalidate what `found` points to. On an empty deck, at(0)
    // throws.
    const Card card = found != cards.end() ? *found : cards.at(0);
    Remove(card);
    return card;
}

void Deck::ShowCards() const {
    std::string text;
    for (const Card& card : cards) text += fmt::format("{} {}\n", card.number, card.suit);
    Log::Info(text);
}

std::vector<Card> Deck::GetRandomCombination(int cardCount) const {
    Deck rest = *this;
    std::vector<Card> combination;
    for (int i = 0; i < cardCount; ++i) combination.push_back(rest.TakeRandomCard());
    return combination;
}

std::vector<std::vector<Card>> Deck::GetRandomCombination(int cardCount, int comboCount) const {
    std::vector<std::vector<Card>> combinations;
    for (int i = 0; i < comboCount; ++i) combinations.push_back(GetRandomCombination(cardCount));
    return combinations;
}

std::vector<Card> Deck::GetRandom2CardWithSuit(const std::string& highSuit,
                                               const std::string& lowSuit) const {
    Deck pool = *this;
    std::erase_if(pool.cards,
                  [&](const Card& card) { return card.suit != highSuit && card.suit != lowSuit; });
    // Draws again until a hand fits. Equal numbers are accepted in either order and rebuilt with
    // `highSuit` first; with two or more cards in the pool but no fitting hand, this would not
    // end.
    while (true) {
        const std::vector<Card> hand = pool.GetRandomCombination(2);
        const Card& first = hand[0];
        if (first.number == hand[1].number) return {{first.number, highSuit}, {first.number, lowSuit}};
        if (first.strength() > hand[1].strength() && first.suit == highSuit) return hand;
    }
}
