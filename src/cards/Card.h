// One playing card. Card{} is the blank card, which is only ever shown face down.
#pragma once

#include <array>
#include <string>

struct Card {
    static constexpr int ace = 1;
    static constexpr int king = 13;
    static constexpr int aceHigh = 14;
    static constexpr std::array<const char*, 4> suits = {"s", "h", "d", "c"};

    int number = 0;  // ace to king
    std::string suit;

    // "As" and "A". Both throw std::out_of_range for a blank card.
    std::string name() const;
    std::string numberName() const;

    // The rank, with the ace above the king.
    int strength() const { return number == ace ? aceHigh : number; }

    // The number of a rank character, as 10 for 'T'; 0 for any other character.
    static int NumberOf(char rank);

    bool operator==(const Card&) const = default;
};
