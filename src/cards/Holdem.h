// The ranking of poker hands, and what can be said of draws and the nuts.
#pragma once

#include <map>
#include <span>
#include <string>

#include "cards/Card.h"

class Holdem {
public:
    // Call is also a check, and Bet also a raise.
    enum class ActionType { Thinking, Fold, Call, Bet };

    // The role numbers: the classes of hands, from the weakest.
    enum Role : int {
        HighCard,
        OnePair,
        TwoPairs,
        ThreeOfAKind,
        Straight,
        Flush,
        FullHouse,
        FourOfAKind,
        StraightFlush,
        RoyalFlush
    };

    using Cards = std::span<const Card>;

    Holdem() = delete;

    static const std::map<int, std::string> RoleName;

    // The best hand in all the cards together: larger is better, equal is a tie. A card may have the suit "",
    // which counts as a fifth one; a blank card throws std::out_of_range.
    static int RoleStrength(Cards hand, Cards board = {}, Cards board2 = {});
    static Role GetRoleNumber(Cards hand, Cards board = {}, Cards board2 = {});

    // How many ranks would make the hand exactly a straight: 2 when open-ended, 1 for a gutshot.
    static int IsStraightDraw(Cards hand, Cards board);
    // Whether the ace of some suit would make it, or leave it, exactly a flush.
    static bool IsFlushDraw(Cards hand, Cards board);
    // Whether no other two cards beat it. Nothing below three of a kind counts.
    static bool IsNuts(Cards hand, Cards board);
};
