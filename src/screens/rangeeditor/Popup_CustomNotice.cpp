/*
 * Tells the player which custom option to select to train with the range, and closes on either
 * button. ButtonNeverView also stores that the hint is not wanted, which the settings screen
 * checks before it opens this popup.
 */
#include "screens/rangeeditor/Popup_CustomNotice.h"

#include "framework/Kelvo_ClickEvent.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "store/UserData.h"

void Popup_CustomNotice::OnActivePopup() {
    Kelvo_ClickEvent::SetOnClickEvent(Find("ButtonOK/ClickTarget"), [this] { ClosePopup(); });
    Kelvo_ClickEvent::SetOnClickEvent(Find("ButtonNeverView/ClickTarget"), [this] {
        UserData::SetDisableCustomNoticePopup();
        ClosePopup();
    });
    Localize();
}

void Popup_CustomNotice::Localize() {
    // The editor's target keeps its number after the player has left, so the hint names the set
    // just visited.
    const std::string set = std::to_string(Layout_RangeMake::targetRangeNumber);
    Find("Text").SetCaption(
        {.english = "By selecting \"Custom" + set +
                    "\" on this screen,\nyou will be able to train in the range you have currently created.",
         .japanese = "こちらの画面で「カスタム" + set +
                     "」を選択することで、\n現在作成したレンジでトレーニングすることができます。"});
}
