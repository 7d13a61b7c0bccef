/*
 * Walks through the settings, the slot picker, the range editor and the viewer once per language,
 * taking a picture at each stage. The steps form one long story: the slot chosen in the picker is
 * the one painted, saved and finally shown in the viewer. Failed and delayed saves are staged on
 * the way and ended again, so that later pictures start from a saved range.
 */
#include "platform/Storage.h"
#include "platform/headless/Headless.h"
#include "screens/rangeeditor/EditorTest.h"
#include "support/FullDisk.h"

namespace {

class CustomRanges : public EditorTest, public testing::WithParamInterface<std::string> {};
IN_BOTH_LANGUAGES(CustomRanges);

TEST_P(CustomRanges, Looks) {
    StoreRange("{}", {1, "Open", 1});
    LaunchIn(GetParam());
    GoTo(Screens::setting);
    Screenshot("settings");
    Tap("CardColor/4Color_ClickTarget");
    Tap("Range/Original1_ClickTarget");
    Screenshot("settings-changed");

    Push("Range/Original1Button");
    AwaitScreen(Screens::rangeEdit);
    Screenshot("picker-type");
    Push("RangeSelect/OpenRange");
    Screenshot("picker-seat");
    Push("PositionSelect/Button_Exit");
    Push("RangeSelect/3BetRange");
    Push("PositionSelect/BTN");
    Screenshot("picker-opener");
    Push("RaiserSelect/UTG");
    AwaitScreen(Screens::rangeMake);

    Swipe("AA", "AJs");
    Swipe("AKo", "KK");
    Push("Buttons/Call");
    Swipe("QQ", "66");
    Swipe("KQs", "KTs");
    // The percentages fall on a called hand (QQ), a raised one (AJs) and one without an action
    // (A5s), so the picture shows a bar over each kind of cell.
    SetPercentage("QQ", 70);
    SetPercentage("AJs", 50);
    SetPercentage("A5s", 40);
    Screenshot("editor");
    // SetPercentage leaves the percent tool chosen, so a plain tap on the cell opens the pad.
    TapCell("A5s");
    Screenshot("editor-pad");
    Push("Popup_NumberEdit/ButtonOK");
    Push("Buttons/Reset");
    Screenshot("editor-reset");
    Push("Popup_ResetConfirm/ButtonCancel");
    Push("Button_Exit");
    Screenshot("editor-exit");
    {
        const FullDisk fullDisk;
        Push("Popup_ExitConfirm/ButtonSave");
    }
    TakeErrors();
    Screenshot("editor-failed");
    Push("Buttons/Save");
    Screenshot("editor-saved");
    // From here a save stays pending until CopyEnded answers it, which holds the editor in its
    // saving state for the picture.
    Headless::copiesLater = true;
    Push("Buttons/Save");
    RunFor(1);
    Screenshot("editor-saving");
    Storage::CopyEnded(Headless::latestChange, SaveProblem::FileUnreadable);
    RunFrames(1);
    Screenshot("editor-failed-longest");
    // The next copy holds the range, and ends the failure, so that no notice lies over the later pictures.
    Push("Buttons/Save");
    Storage::CopyEnded(Headless::latestChange, SaveProblem::None);
    RunFrames(1);
    ASSERT_EQ(SaveStatus::Current(), SaveProblem::None);
    Headless::copiesLater = false;

    Push("Button_Exit");
    AwaitScreen(Screens::setting);
    Screenshot("settings-hint");
    GoTo(Screens::rangeEdit);
    Push("RangeSelect/3BetRange");
    Push("PositionSelect/BTN");
    Push("RaiserSelect/UTG/ViewRange");
    Screenshot("picker-viewer");
}

}  // namespace
