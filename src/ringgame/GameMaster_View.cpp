// What the ring game shows beside the seats: the board, the pot and the result of the visit.
#include <fmt/core.h>

#include "framework/Kelvo_Asset.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"

namespace {

constexpr std::size_t boardSlots = 5;

}  // namespace

std::string GameMaster::GetChipCountString(int chips, int bigBlind) {
    if (!chipViewBBMode) return std::to_string(chips);
    // Cuts to one decimal without rounding: 64 chips at a big blind of 25 give 25 tenths, shown as
    // 2.5. The wide type keeps the product from overflowing.
    const std::int64_t tenths = std::int64_t{chips} * 10 / (bigBlind != 0 ? bigBlind : Setting::bigBlind);
    return fmt::format("{}BB", static_cast<double>(tenths) / 10);
}

std::string GameMaster::GetResultString(int chips, int bigBlind) {
    // Only the plus is added, as a negative number brings its own minus.
    return (chips >= 0 ? "+" : "") + GetChipCountString(chips, bigBlind);
}

void GameMaster::ViewBoard() {
    for (std::size_t i = 0; i < boardSlots; ++i) {
        Node& slot = layoutTF->Find(fmt::format("Board/{}", i + 1));
        slot.Show(i < board.size());
        // Slots past the end of the board are hidden, and this check also keeps board[i] within
        // range.
        if (slot.IsShown()) slot.SetSprite(Kelvo_Asset::LoadSprite(board[i].name()));
    }
}

void GameMaster::ViewPot() {
    PokerTable::ShowPot(*layoutTF, GetChipCountString(PokerTable::ChipsOnTable(players)));
}

void GameMaster::ViewData() const {
    const int finished = handCount - 1;
    // Before the first hand is finished this is 0, which avoids dividing by zero. A result of +300
    // after 40 hands gives 750.
    const int per100 = finished < 1 ? 0 : static_cast<int>(std::int64_t{chipPlusMinus} * 100 / finished);
    layoutTF->Find("UI/Left/Data/Text")
        .SetText(fmt::format("{}Hand\n{}\n{}/100Hand\n", finished, GetResultString(chipPlusMinus),
                             GetResultString(per100)));
}

void GameMaster::ChipViewChange() {
    chipViewBBMode = !chipViewBBMode;
    for (const auto& [seat, player] : players) player->ViewChipCount();
    ViewPot();
    ViewData();
    // Rewrites the amount in the new unit; the amount chosen on the slider stays.
    SetSliderPosition();
}
