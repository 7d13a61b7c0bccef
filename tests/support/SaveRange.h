// Custom ranges, stored as the editor stores them.
#pragma once

#include <string>
#include <vector>

#include "ranges/OriginalRange.h"
#include "store/UserData.h"

// A custom range that raises these hands and folds the rest.
inline void SaveRange(const RangeSlot& slot, const std::vector<std::string>& raises = {"AA"},
                      const RangePercentages& percentages = {}) {
    ByHand<std::string> actions;
    for (const std::string& hand : raises) actions[hand] = BaseAction::raise;
    const auto saved = OriginalRange::MakingDataToSaveData(slot, actions, percentages);
    UserData::SetOriginalRange(saved.key, saved.data);
}
