// The book of answers to an open raise: the built-in ranges, with the custom sets handed on to OriginalRange.
#pragma once

#include <map>
#include <string>

#include "ranges/Range.h"

class Setting3Bet {
public:
    // By table size, own position, then opener; the openers stand in the order in which they act.
    template <class Leaf>
    using BySpot = std::map<int, std::map<int, OrderedMap<int, Leaf>>>;

    Setting3Bet() = delete;

    // By range source. Its keys are the seats and openers that can be drilled, whatever the source; where
    // the own seat may rotate, Setting::unfixed is a key without openers.
    static const std::map<std::string, BySpot<RangeLevels>> rangeLevel;

    // For a spot that the built-in book lacks, the first three are empty and the pools throw
    // std::out_of_range.
    static Range GetRange(int playerCount, int selfPosition, int openPosition,
                          const std::string& rangeSource);
    static RangeLevels GetRangeLevel(int playerCount, int selfPosition, int openPosition,
                                     const std::string& rangeSource);
    static RangePercentages GetRangePercentage(int playerCount, int selfPosition, int openPosition,
                                               const std::string& rangeSource);
    static HandPool GetQuestionRange(int playerCount, int selfPosition, int openPosition,
                                     const std::string& rangeSource);

    // The review: first mark a drill's wrong answers, then ask for them spot by spot.
    static void MakeIncorrectRange(const ThreeBetResult& result, int playerCount,
                                   const std::string& rangeSource);
    static HandPool GetIncorrectQuestionRange(int playerCount, int selfPosition, int openPosition,
                                              const std::string& rangeSource);

private:
    static const std::map<std::string, BySpot<RangePercentages>> rangePercentage;
    static BySpot<IncorrectMarks> incorrectRange;
};
