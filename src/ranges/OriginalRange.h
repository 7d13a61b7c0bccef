// The two sets of custom ranges: their saved form, and the questions that the drills draw from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "ranges/Range.h"

namespace RangeType {
inline constexpr const char* open = "Open";
inline constexpr const char* threeBet = "3Bet";
}  // namespace RangeType

// A hand's level as the editor paints it and as it is saved.
namespace BaseAction {
inline constexpr const char* fold = "F";
inline constexpr const char* call = "C";
inline constexpr const char* raise = "R";

// Any other text folds.
RangeLevel ToLevel(const std::string& action);
}  // namespace BaseAction

// Where one custom range is saved. Its seats are the position numbers of a six-seat table.
struct RangeSlot {
    static constexpr int playerCount = 6;

    int targetRangeNumber = 1;  // the set, 1 or 2
    std::string targetRangeType = RangeType::open;
    int positionNumber = 0;
    int raiserPositionNumber = 0;  // counts only for RangeType::threeBet

    // The slot that serves a spot at a table of any size; nothing when `rangeSource` is not a custom set.
    // A seat of a smaller table reads the slot of the seat with the same name.
    static std::optional<RangeSlot> ForOpening(int playerCount, int position, const std::string& rangeSource);
    static std::optional<RangeSlot> ForThreeBet(int playerCount, int position, int opener,
                                                const std::string& rangeSource);
};

class OriginalRange {
public:
    struct SaveData {
        std::string key, data;  // the arguments of UserData::SetOriginalRange
    };

    // The two members of a saved range, each from hand name to text.
    static constexpr const char* actionsMember = "baseAction";
    static constexpr const char* percentagesMember = "raisePercent";

    OriginalRange() = delete;

    // 1 or 2 for a custom range source.
    static std::optional<int> SetNumber(const std::string& rangeSource);

    static std::string GetSaveKey(const RangeSlot& slot);
    static SaveData MakingDataToSaveData(const RangeSlot& slot, const ByHand<std::string>& baseAction,
                                         const RangePercentages& raisePercent);

    // True also for a saved range that folds everything.
    static bool IsSaved(const RangeSlot& slot);

    // All 169 hands. What is not saved, or follows a bad entry, folds.
    static RangeLevels GetRangeLevel(const RangeSlot& slot);
    static RangePercentages GetRangePercentage(const RangeSlot& slot);
    static Range GetRange(const RangeSlot& slot);
    static HandPool GetQuestionRange(const RangeSlot& slot);

    // Both sets share the marks, which go by the positions of the drill's own table, not by slot.
    static void MakeIncorrectRange(const OpeningResult& result);
    static void MakeIncorrectRange3Bet(const ThreeBetResult& result);
    // Empty for a spot that the last result did not hold.
    static HandPool GetIncorrectQuestionRange(const std::string& targetRangeType, int positionNumber,
                                              int raiserPositionNumber = 0);

private:
    static std::map<int, IncorrectMarks> incorrectRange;
    static std::map<std::pair<int, int>, IncorrectMarks> incorrectRange3Bet;
};
