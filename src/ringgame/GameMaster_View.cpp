// The ring game's figures: amounts, the pot and the result of the visit.
#include <fmt/core.h>

#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"

std::string GameMaster::GetChipCountString(int chips, int bigBlind) {
    if (!chipViewBBMode) return std::to_string(chips);
    const std::int64_t tenths = std::int64_t{chips} * 10 / (bigBlind != 0 ? bigBlind : Setting::bigBlind);
    return fmt::format("{}BB", static_cast<double>(tenths) / 10);
}
