/*
 * Draws the target slot's range from OriginalRange, not from the editor's working copy, into a
 * table built on each opening, and closes on a tap.
 */
#include "screens/rangeeditor/Popup_HandRange.h"

#include "framework/Kelvo_ClickEvent.h"
#include "screens/rangeeditor/Layout_RangeMake.h"

void Popup_HandRange::OnActivePopup() {
    Kelvo_ClickEvent::SetOnClickEvent(Find("ClickTarget"), [this] { ClosePopup(); });
    Find("Status").SetText(Layout_RangeMake::DescribeTarget());
    const Range range = OriginalRange::GetRange(Layout_RangeMake::Target());
    for (const auto& [hand, cell] : RangeGrid::Build(Find("Table"))) RangeGrid::Paint(*cell, range.At(hand));
}
