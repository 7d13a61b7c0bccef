/*
 * Edits a copy of one hand's raise percentage and writes it to the editor's range only on
 * ButtonOK. The editor must set targetHand to a hand of its range before opening the pad.
 */
#include "screens/rangeeditor/Popup_NumberEdit.h"

#include "framework/Kelvo_ClickEvent.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "ui/Controls.h"

namespace {

// Both the number of digit keys and the base in which they are put together.
constexpr int digitCount = 10;

}  // namespace

void Popup_NumberEdit::OnActivePopup() {
    const auto bindKey = [this](const std::string& key, Action action) {
        Kelvo_ClickEvent::SetOnClickEvent(Find(key + "/ClickTarget"), std::move(action),
                                          Kelvo_ClickEvent::chainClicks);
    };
    for (int digit = 0; digit < digitCount; ++digit)
        bindKey("Buttons/" + std::to_string(digit), [this, digit] { ButtonClick(digit); });
    bindKey("Buttons/Delete", [this] { DeleteButton(); });
    bindKey("Reset", [this] { StartOver(); });
    bindKey("ButtonOK", [this] { Confirm(); });

    // The finger, and then the pad, hide the cell that was pressed.
    Find("Hand").SetText(targetHand);
    Localize();
    StartOver();
}

void Popup_NumberEdit::ButtonClick(int number) {
    // On a value of 50, pressing 7 replaces it with 7, then 5 makes 75, and then 0 makes 750,
    // which is cut to 100.
    numberTemp = std::min(firstInput ? numberTemp * digitCount + number : number, maximum);
    firstInput = true;
    SetImage();
}

void Popup_NumberEdit::DeleteButton() {
    // Drops the last digit: 75 becomes 7, then 0. The next digit is added to what is left instead
    // of replacing it.
    numberTemp /= digitCount;
    firstInput = true;
    SetImage();
}

void Popup_NumberEdit::StartOver() {
    numberTemp = Layout_RangeMake::raisePercent.at(targetHand);
    firstInput = false;
    SetImage();
}

void Popup_NumberEdit::Confirm() {
    // Writes the new value and compares the old one with it. An unchanged percentage adds no step
    // to the history and asks for no save.
    if (std::exchange(Layout_RangeMake::raisePercent.at(targetHand), numberTemp) != numberTemp)
        Layout_RangeMake::OnNumberPopupClose();
    ClosePopup();
}

void Popup_NumberEdit::Localize() {
    Controls::SetCaptions(
        GetNode(), {{"Title", {"Raise Probability", "レイズ確率"}},
                    {"Text", {"Enter the percentage to be raised", "レイズする割合を入力してください"}},
                    {"Reset/Text", {"Reset", "リセット"}}});
}

void Popup_NumberEdit::SetImage() {
    Find("Percentage").SetText(std::to_string(numberTemp));
}
