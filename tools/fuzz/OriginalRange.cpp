// A custom range as saved in the settings, as OriginalRange reads it for a drill: a range that was read and
// saved again reads the same.
#include "ranges/OriginalRange.h"

#include "fuzz/FuzzData.h"
#include "store/UserData.h"

namespace {

// One fixed slot serves for saving and loading, so both use the same key.
const RangeSlot slot{.targetRangeNumber = 1,
                     .targetRangeType = RangeType::threeBet,
                     .positionNumber = 2,
                     .raiserPositionNumber = 1};

// Turns a level back into the action name that the saving code takes; whatever is neither raise
// nor call counts as a fold.
std::string ActionOf(RangeLevel level) {
    if (level == RangeLevel::Raise) return BaseAction::raise;
    return level == RangeLevel::Call ? BaseAction::call : BaseAction::fold;
}

bool operator==(const Range& a, const Range& b) {
    return a.levels == b.levels && a.percentages == b.percentages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Starts from empty settings, so that no range of an earlier input is left under the key.
    FuzzData::StartWith("Preferences.json", "{}");
    UserData::SetOriginalRange(OriginalRange::GetSaveKey(slot), std::string(FuzzData::Text(data, size)));
    const Range range = OriginalRange::GetRange(slot);
    // However damaged the text is, the range has to cover all 169 starting hands.
    FuzzData::Expect(range.levels.size() == 169 && range.percentages.size() == 169, "hands are missing");
    // The result is not needed: the call only has to get through with such a range.
    range.QuestionPool();

    ByHand<std::string> actions;
    for (const auto& [hand, level] : range.levels) actions[hand] = ActionOf(level);
    const auto [key, saved] = OriginalRange::MakingDataToSaveData(slot, actions, range.percentages);
    UserData::SetOriginalRange(key, saved);
    FuzzData::Expect(OriginalRange::GetRange(slot) == range, "the range read differently once saved");
    return 0;
}
