// The fixture of the tests that edit custom ranges.
#pragma once

#include "screens/rangeeditor/Layout_RangeMake.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "ui/Screens.h"

class EditorTest : public AppTest {
protected:
    static std::string Cell(const std::string& hand) { return "Table/Parent/" + hand; }

    static std::string StoredRange(const RangeSlot& slot = Layout_RangeMake::Target()) {
        return UserData::GetOriginalRange(OriginalRange::GetSaveKey(slot));
    }
    static void StoreRange(const std::string& text, const RangeSlot& slot = Layout_RangeMake::Target()) {
        UserData::SetOriginalRange(OriginalRange::GetSaveKey(slot), text);
    }

    // These take a button or a cell, and tap its touch area.
    void Push(const std::string& button) { Tap(button + "/ClickTarget"); }
    bool CanPush(const std::string& button) const { return CanTap(button + "/ClickTarget"); }
    void TapCell(const std::string& hand) { Push(Cell(hand)); }

    // From one hand to another within a single frame.
    void Swipe(const std::string& from, const std::string& to) {
        RunUntil([&] { return CanPush(Cell(from)); }, from);
        Drag(CentreOf(Cell(from)), CentreOf(Cell(to)), /*frames=*/1);
    }

    void SetPercentage(const std::string& hand, int percentage) {
        Push("Buttons/Percent");
        TapCell(hand);
        for (const char digit : std::to_string(percentage))
            Push(std::string("Popup_NumberEdit/Buttons/") + digit);
        Push("Popup_NumberEdit/ButtonOK");
    }

    // The hands whose cell has `color` in its `part`, in the grid's order.
    std::vector<std::string> HandsIn(Color color, const std::string& table = "Table",
                                     const std::string& part = "Base") const {
        std::vector<std::string> hands;
        for (const auto& cell : At(table + "/Parent").Children()) {
            if (cell->Find(part).GetColor() == color) hands.push_back(cell->Name());
        }
        return hands;
    }
};
