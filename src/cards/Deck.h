// A deck of 52 cards to deal from. Drawing from an empty one throws std::out_of_range.
#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"

class Deck {
public:
    Deck() { Reset(); }

    int cardCount() const { return static_cast<int>(cards.size()); }

    // Refills the deck in order: As, Ah, Ad, Ac, 2s ... Kc.
    void Reset();
    void Shuffle();
    void Remove(Card card);

    Card TakeRandomCard();
    // The front card when the one asked for is gone.
    Card TakeSpecificCard(const std::string& suit, int number);

    // Writes the cards to the log.
    void ShowCards() const;

    // Draws that leave the deck as it is.
    std::vector<Card> GetRandomCombination(int cardCount) const;
    std::vector<std::vector<Card>> GetRandomCombination(int cardCount, int comboCount) const;
    // Two cards of these suits, the higher first and of `highSuit`. The deck must hold such a hand.
    std::vector<Card> GetRandom2CardWithSuit(const std::string& highSuit, const std::string& lowSuit) const;

private:
    std::vector<Card> cards;
};
