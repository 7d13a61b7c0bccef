/*
 * Builds the grid of hands once and recolours its cells afterwards. Build returns the cells keyed
 * by hand, so a caller can pick one and give it to Paint with that hand's entry. Paint leaves the
 * bar to SetBar, which can also be used by itself.
 */
#include "ui/RangeGrid.h"

#include "framework/ListMaker.h"

namespace RangeGrid {

Cells Build(Node& table, Vec2 pitch) {
    // The hands come row by row and the copies are laid out with the same row length, so index i
    // means the same cell in both lists.
    const std::vector<std::string>& hands = HandGrid::RowByRow();
    const auto copies = ListMaker{.listCount = static_cast<int>(hands.size()),
                                  .baseObject = table.Find("Base"),
                                  .parentTF = table.Find("Parent"),
                                  .columnCount = HandGrid::size,
                                  .width = pitch.x,
                                  .height = pitch.y}
                            .Make();
    Cells cells;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        copies[i]->SetName(hands[i]);
        copies[i]->Find("HandName").SetText(hands[i]);
        cells.emplace(hands[i], copies[i]);
    }
    return cells;
}

// Level and share are shown independently: a Call cell can carry a bar of 30%. Any level but Raise
// and Call gets the fold colour.
void Paint(Node& cell, RangeEntry hand) {
    constexpr Color fold = Color::Grey(0.42f), call{0.44f, 0.7f, 0.455f}, raise{0.95f, 0.5f, 0.2f};
    cell.Find("Masu").SetColor(hand.level == RangeLevel::Raise  ? raise
                               : hand.level == RangeLevel::Call ? call
                                                                : fold);
    SetBar(cell.Find("Masu2"), hand.percentage);
}

// Values are clamped first: 250 fills the bar and -5 empties it. The cast comes before the
// division, so 50 gives 0.5 and not 0.
void SetBar(Node& bar, int percentage) {
    // A saved range may hold any number.
    bar.SetScale({static_cast<float>(std::clamp(percentage, 0, 100)) / 100, 1, 1});
}

}  // namespace RangeGrid
