// What a range says about each hand, and the rules by which every book turns one into a drill's questions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "ranges/HandGrid.h"

// Against an open raise, Raise is the three-bet.
enum class RangeLevel { Fold, Call, Raise };

// A hand below Raise is still raised `percentage` percent of the time.
struct RangeEntry {
    RangeLevel level = RangeLevel::Fold;
    int percentage = 0;

    bool IsInRange() const { return level != RangeLevel::Fold || percentage != 0; }
};

// By hand name.
template <class Value>
using ByHand = OrderedMap<std::string, Value>;
using RangeLevels = ByHand<RangeLevel>;
using RangePercentages = ByHand<int>;
using HandPool = std::vector<std::string>;

// The same value for every hand of the grid, row by row.
template <class Value>
ByHand<Value> ForEveryHand(const Value& value) {
    ByHand<Value> hands;
    hands.reserve(HandGrid::RowByRow().size());
    for (const std::string& hand : HandGrid::RowByRow()) hands.emplace(hand, value);
    return hands;
}

// The answer key of one spot: all 169 hands, or none when the book lacks the spot.
struct Range {
    RangeLevels levels;
    RangePercentages percentages;

    bool IsEmpty() const { return levels.empty(); }
    RangeEntry At(const std::string& hand) const { return {levels.at(hand), percentages.at(hand)}; }

    // Every hand in range and its four neighbours, column by column. Throws when the range is empty.
    HandPool QuestionPool() const;
};

// A drill's answers, true for a right one.
using HandAnswers = ByHand<std::vector<bool>>;
using OpeningResult = std::map<int, HandAnswers>;                  // by position
using ThreeBetResult = std::map<int, std::map<int, HandAnswers>>;  // by position, then opener

// The hands of one spot that were answered wrongly at least once.
class IncorrectMarks {
public:
    IncorrectMarks() = default;
    // `answers` holds every hand of the grid.
    explicit IncorrectMarks(const HandAnswers& answers);

    // Column by column, without neighbours.
    const HandPool& ReviewPool() const { return hands; }

private:
    HandPool hands;
};
