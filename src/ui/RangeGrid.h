// The 13 by 13 grid of hands, wherever a range is shown or painted.
#pragma once

#include "engine/Node.h"
#include "ranges/Range.h"

namespace RangeGrid {

using Cells = ByHand<Handle<Node>>;

// Copies the cell "Base" of `table` under its "Parent", once for each hand, starting from the cell's own
// place. Each copy is named after its hand and shows that name in its "HandName".
Cells Build(Node& table, Vec2 pitch = {38, 38});

// Colours the cell's "Masu" by the hand's level, and gives its bar "Masu2" the raise share.
void Paint(Node& cell, RangeEntry hand);

// Scales a bar to a share of its full width.
void SetBar(Node& bar, int percentage);

}  // namespace RangeGrid
