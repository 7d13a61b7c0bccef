// One spot of a built-in book, in the form in which it is written down.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "ranges/Range.h"

struct BuiltInSpot {
    int playerCount = 0;
    int position = 0;
    int opener = 0;  // three-bet book only
    // The hand grid, one digit a hand: 0 fold, 1 call, 2 raise.
    std::array<std::string_view, HandGrid::size> rows;
    // The mixed hands with the percentage of raises, as "T4o 78, J2o 82".
    std::string_view mixed;

    RangeLevels Levels() const;
    RangePercentages Percentages() const;
};

std::span<const BuiltInSpot> OpeningSpots();
std::span<const BuiltInSpot> ThreeBetSpots();
