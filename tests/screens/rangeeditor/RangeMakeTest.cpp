/*
 * Tests the grid on which a custom range is painted, from single taps and swipes to undo, reset,
 * the number pad and saving. The tests act through taps and read the result from the colours and
 * bars of the cells, from the stored text and from the exit question, which shows whether the
 * editor sees unsaved changes. Saving is tried on a full disk and with copies that end later,
 * where the test itself answers each copy through Storage::CopyEnded. Whatever the outcome, the
 * stored range must end up as the latest one that was really kept.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "base/Json.h"
#include "platform/Storage.h"
#include "platform/headless/Headless.h"
#include "screens/rangeeditor/EditorTest.h"
#include "support/FullDisk.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class GridEditor : public EditorTest {
protected:
    // The range is stored before the editor opens, since the editor loads it on arrival. Both use
    // the current target, so a test that wants another slot sets the target fields before calling
    // this. The wait ends when the grid accepts touches.
    void Open(const std::string& storedRange = "") {
        StoreRange(storedRange);
        LaunchIn("English");
        GoTo(Screens::rangeMake);
        RunUntil([this] { return CanPush(Cell("AA")); }, "the grid");
    }

    // The three lists are told apart by the base colour alone. The percentage is a separate bar,
    // so a hand can be folded and still have one.
    std::vector<std::string> Raised() const { return HandsIn(Color::FromHex(0xf65454)); }
    std::vector<std::string> Called() const { return HandsIn(Color::FromHex(0x5ab867)); }
    std::vector<std::string> Folded() const { return HandsIn(Color::FromHex(0x3b8099)); }
    // The bar's width as a share of the cell, so 37 percent reads as 0.37.
    float Bar(const std::string& hand) const { return At(Cell(hand) + "/RaisePercent").Scale().x; }

    // This really pushes the exit button. With nothing unsaved the editor is left and the result
    // is false; otherwise the question stays open, and the caller has to answer it before using
    // the grid again.
    bool ExitAsks() {
        Push("Button_Exit");
        return IsVisible("Popup_ExitConfirm");
    }
};

TEST_F(GridEditor, FastSwipePaintsEveryCellItCrossesAsOneStep) {
    Open();
    // The pointer is seen only at the two ends, yet AKs, AQs and AJs between them must be painted
    // too.
    Swipe("AA", "ATs");
    Push("Buttons/Call");
    EXPECT_TRUE(IsVisible("Buttons/Call/Button_Selected"));
    EXPECT_FALSE(IsVisible("Buttons/Raise/Button_Selected"));
    Swipe("AKs", "KQo");
    Push("Buttons/Fold");
    TapCell("AJs");
    EXPECT_THAT(Raised(), ElementsAre("AA", "AQs", "ATs"));
    EXPECT_THAT(Called(), ElementsAre("AKs", "KK", "KQo"));

    // The first undo takes back the fold of AJs, the second the whole call swipe, which had also
    // painted over the raised AKs.
    Push("Buttons/Undo");
    Push("Buttons/Undo");
    EXPECT_THAT(Raised(), ElementsAre("AA", "AKs", "AQs", "AJs", "ATs"));
    EXPECT_THAT(Called(), IsEmpty());
    Push("Buttons/Undo");
    // The third undo has already emptied the grid, so this one finds nothing to take back and must
    // do no harm.
    Push("Buttons/Undo");
    EXPECT_THAT(Folded(), SizeIs(169));
}

TEST_F(GridEditor, SwipePaintsACellThatTheMouseHasOnlyJustLeft) {
    Open();
    // The mouse rests on AKs before the press on AA. Having just been visited must not make the
    // swipe skip that cell.
    MoveTo(CentreOf(Cell("AKs")));
    Drag(CentreOf(Cell("AA")), CentreOf(Cell("AQs")), /*frames=*/1);
    EXPECT_THAT(Raised(), ElementsAre("AA", "AKs", "AQs"));
}

TEST_F(GridEditor, PointerPaintsOnlyBetweenAPressOnACellAndItsEnd) {
    Open();
    const Vec2 aces = CentreOf(Cell("AA")), besideTheGrid = CentreOf("Status");
    const auto releaseAt = [this](Vec2 point) {
        MoveTo(point);
        Release();
    };
    // Each entry ends a press on AA in another way: released far outside the grid on either axis,
    // cancelled, or released and tapped again at once.
    const Action endings[] = {
        [&] {
            releaseAt({-500, aces.y});
        },
        [&] {
            releaseAt({aces.x, 900});
        },
        [&] { CancelTouch(); },
        // Two releases so close together that a tap guard would drop the second.
        [&] {
            RunFrames(10);
            Release();
            TapAt(aces);
        },
    };
    for (const Action& end : endings) {
        RunFrames(10);
        PressAt(aces);
        end();
        // With the press over, neither plain movement across the grid nor a drag begun beside it
        // may paint, even though that drag ends on 77.
        MoveTo(CentreOf(Cell("KK")));
        MoveTo(CentreOf(Cell("22")));
        Drag(besideTheGrid, CentreOf(Cell("77")));
        EXPECT_THAT(Raised(), ElementsAre("AA")) << "ending " << &end - endings;
    }
}

TEST_F(GridEditor, SavesWhatWasPaintedAndLoadsItAgain) {
    // The target is set before Open so that the store, the editor and the status text all mean the
    // same slot. The opener is left as it is and appears as BTN, the final 1 of the key.
    Layout_RangeMake::targetRangeNumber = 2;
    Layout_RangeMake::targetRangeType = "3Bet";
    Layout_RangeMake::positionNumber = 5;
    Open();
    EXPECT_EQ(TextAt("Status/Text"), "Range2\n3Bet\nPosition：BB\nRaiser：BTN\n");
    TapCell("KK");
    SetPercentage("AKs", 37);
    Push("Buttons/Call");
    // Changing the action keeps the percentage: AKs is stored as a call with its 37.
    TapCell("AKs");
    Push("Buttons/Save");
    EXPECT_EQ(UserData::GetOriginalRange("2_3Bet_5_1"),
              R"({"baseAction":{"AKs":"C","KK":"R"},"raisePercent":{"AKs":"37"}})");
    EXPECT_FALSE(ExitAsks());
    AwaitScreen(Screens::setting);

    GoTo(Screens::rangeMake);
    // The undo history does not survive reloading, so this undo must leave the loaded range
    // untouched.
    Push("Buttons/Undo");
    EXPECT_THAT(Raised(), ElementsAre("KK"));
    EXPECT_THAT(Called(), ElementsAre("AKs"));
    EXPECT_FLOAT_EQ(Bar("AKs"), 0.37f);
}

TEST_F(GridEditor, SavedNoticeFadesOverTwoSecondsFromTheLatestSave) {
    Open();
    const auto opacity = [this] { return At("Buttons/Save/Saved").GetColor().a; };
    EXPECT_FALSE(IsVisible("Buttons/Save/Saved"));
    Push("Buttons/Save");
    RunFor(1.5);
    // The notice fades slowly at first, along 1 - (t / 2)^5. After 1.5 seconds that is 1 - 0.75^5,
    // about 0.763, and after 1 second 1 - 0.5^5, about 0.969.
    EXPECT_NEAR(opacity(), 0.763, 0.01);
    Push("Buttons/Save");
    RunFor(1);
    // By now 2.5 seconds have passed since the first save, so the notice is visible only because
    // the second save started the fade anew.
    EXPECT_TRUE(IsVisible("Buttons/Save/Saved"));
    EXPECT_NEAR(opacity(), 0.969, 0.01);
    RunFor(1);
    EXPECT_EQ(opacity(), 0);
}

TEST_F(GridEditor, LoadsADamagedRangeUpToItsFirstFault) {
    // Actions are read before percentages, each in the order of the text, and reading stops at the
    // first fault. In the third case the number at KK ends it, so QQ and the bar of AA are lost.
    // In the fourth the "x" at QQ stops the later KK. Unknown hands are no fault and are skipped,
    // and percentages are held between 0 and 100, so "250" gives a full bar and "-5" none.
    const struct {
        const char* stored;
        std::vector<std::string> raised;
        float acesBar, kingsBar;
    } cases[] = {
        {"not JSON", {}, 0, 0},
        {R"({"raisePercent":{"AA":"50"}})", {}, 0, 0},
        {R"({"baseAction":{"AA":"R","KK":1,"QQ":"R"},"raisePercent":{"AA":"50"}})", {"AA"}, 0, 0},
        {R"({"baseAction":{},"raisePercent":{"AA":"50","QQ":"x","KK":"50"}})", {}, 0.5f, 0},
        {R"({"baseAction":{"Zz":"R","KK":"R"},"raisePercent":{"Zz":0,"AA":"250","KK":"-5"}})", {"KK"}, 1, 0},
    };
    Open();
    for (const auto& [stored, raised, acesBar, kingsBar] : cases) {
        SCOPED_TRACE(stored);
        StoreRange(stored);
        GoTo(Screens::rangeMake);
        EXPECT_EQ(Raised(), raised);
        EXPECT_EQ(Bar("AA"), acesBar);
        EXPECT_EQ(Bar("KK"), kingsBar);
    }
    // Saving writes back only what was understood: the unknown hand is gone, 250 has become 100,
    // and the zero percentage of KK is left out.
    Push("Buttons/Save");
    EXPECT_EQ(StoredRange(), R"({"baseAction":{"KK":"R"},"raisePercent":{"AA":"100"}})");
}

TEST_F(GridEditor, ResetAsksFirstAndCanBeUndone) {
    Open(R"({"baseAction":{"AA":"R"},"raisePercent":{"KK":"50"}})");
    Push("Buttons/Reset");
    // The question covers the grid, so this tap must not paint 22.
    TapNow(Cell("22"));
    Push("Popup_ResetConfirm/ButtonCancel");
    EXPECT_THAT(Raised(), ElementsAre("AA"));

    Push("Buttons/Reset");
    Push("Popup_ResetConfirm/ButtonOK");
    EXPECT_THAT(Folded(), SizeIs(169));
    EXPECT_EQ(Bar("KK"), 0);
    EXPECT_TRUE(ExitAsks());
    Push("Popup_ExitConfirm/ButtonCancel");
    // A single undo brings back both the raise of AA and the bar of KK, since the reset cleared
    // them as one step.
    Push("Buttons/Undo");
    EXPECT_THAT(Raised(), ElementsAre("AA"));
    EXPECT_EQ(Bar("KK"), 0.5f);
}

TEST_F(GridEditor, ExitQuestionDropsOrSavesTheChanges) {
    Open();
    // "ButtonNosave" comes first, while nothing is stored, so an empty text afterwards proves that
    // the change was dropped.
    for (const std::string answer : {"ButtonNosave", "ButtonSave"}) {
        TapCell("AA");
        ASSERT_TRUE(ExitAsks());
        TapNow(Cell("22"));
        Push("Popup_ExitConfirm/" + answer);
        AwaitScreen(Screens::setting);
        EXPECT_EQ(StoredRange(),
                  answer == "ButtonSave" ? R"({"baseAction":{"AA":"R"},"raisePercent":{}})" : "");
        GoTo(Screens::rangeMake);
    }
}

TEST_F(GridEditor, UndoAfterASaveIsAnUnsavedChangeIfItChangesTheRange) {
    Open();
    TapCell("AA");
    Push("Buttons/Save");
    // The range was saved with AA raised, so taking that back makes it differ from the stored one.
    Push("Buttons/Undo");
    ASSERT_TRUE(ExitAsks());
    Push("Popup_ExitConfirm/ButtonCancel");

    // AA is already folded at this point. The tap and its undo leave the range just as it was
    // saved, so leaving needs no question.
    Push("Buttons/Fold");
    TapCell("AA");
    Push("Buttons/Save");
    Push("Buttons/Undo");
    EXPECT_FALSE(ExitAsks());
}

TEST_F(GridEditor, FailedSaveSaysSoAndKeepsThePlayerInTheEditor) {
    Open();
    Push("Buttons/Save");
    const std::string before = StoredRange();
    TapCell("AA");
    {
        // Writing fails until the end of this block. Both the save button and the save offered on
        // leaving are tried within it.
        const FullDisk fullDisk;
        Push("Buttons/Save");
        EXPECT_FALSE(IsVisible("Buttons/Save/Saved"));
        EXPECT_TRUE(IsVisible("Buttons/Save/Failed"));
        // Far longer than the two seconds of the saved notice: a failure must stay readable.
        RunFor(10);
        ASSERT_TRUE(ExitAsks());
        Push("Popup_ExitConfirm/ButtonSave");
        RunFor(1);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_GT(At("Buttons/Save/Failed").GetColor().a, 0.9);
    EXPECT_EQ(TextAt("Buttons/Save/Failed/Reason"), "The disk is full.");
    // The failed saves must not show through the store either, which still gives the last range
    // that was written.
    EXPECT_EQ(StoredRange(), before);

    Push("Buttons/Save");
    EXPECT_FALSE(IsVisible("Buttons/Save/Failed"));
    EXPECT_NE(StoredRange(), before);
}

// As in a browser, whose copy of a save is made a moment later.
TEST_F(GridEditor, SavedIsSaidOnlyOnceTheCopyHoldsTheRangeAndARefusedOneStaysUnsaved) {
    Open();
    const std::string before = StoredRange();
    Headless::copiesLater = true;
    // Answers the newest change in place of the browser, then runs a frame so that the screen can
    // show the outcome.
    const auto copyEnds = [&](SaveProblem problem) {
        Storage::CopyEnded(Headless::latestChange, problem);
        RunFrames(1);
    };
    TapCell("AA");
    Push("Buttons/Save");
    RunFor(1);
    EXPECT_TRUE(IsVisible("Buttons/Save/Saving"));
    EXPECT_FALSE(IsVisible("Buttons/Save/Saved"));
    copyEnds(SaveProblem::BrowserFull);
    EXPECT_FALSE(IsVisible("Buttons/Save/Saving"));
    EXPECT_TRUE(IsVisible("Buttons/Save/Failed"));
    EXPECT_EQ(TextAt("Buttons/Save/Failed/Reason"), "The browser has no room left for this page.");
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::BrowserFull);
    // The refused range is taken back from the store, though the editor still holds it as an
    // unsaved change.
    EXPECT_EQ(StoredRange(), before);

    // Room comes back: the first save that works is called saved, and the editor is left at once.
    ASSERT_TRUE(ExitAsks());
    Push("Popup_ExitConfirm/ButtonSave");
    RunFor(1);
    EXPECT_TRUE(CanPush(Cell("AA"))) << "the editor stays until the copy is made";
    copyEnds(SaveProblem::None);
    AwaitScreen(Screens::setting);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
    EXPECT_NE(StoredRange(), before);
}

// A copy that was begun before the browser's failure was known does not end the problem: only one that holds
// again what the failed one lost.
TEST_F(GridEditor, ABrowserProblemEndsOnlyWithACopyMadeAfterIt) {
    Open();
    Headless::copiesLater = true;
    TapCell("AA");
    Push("Buttons/Save");
    // Read straight after its save, because the next save moves latestChange on.
    const int before = Headless::latestChange;
    TapCell("KK");
    Push("Buttons/Save");
    const int after = Headless::latestChange;
    Storage::CopyEnded(before, SaveProblem::BrowserRefuses);
    Storage::CopyEnded(after, SaveProblem::None);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::BrowserRefuses);
    TapCell("QQ");
    Push("Buttons/Save");
    Storage::CopyEnded(Headless::latestChange, SaveProblem::None);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
}

// The saves, "Not save", other changes and the browser's answers, in every order that the game allows. The
// saves are numbered from 1; "refuse 2" answers that the copy holding the second save failed, and with it the
// copies of the earlier ones that were not yet answered, as the page does.
TEST_F(GridEditor, ARangeIsTheLatestThatTheBrowserKeptWhateverTheOrder) {
    // All three ranges raise KK and differ only in AA and QQ.
    const std::map<std::string, std::vector<std::string>> ranges = {
        {"original", {"KK"}}, {"A", {"AA", "KK"}}, {"B", {"AA", "KK", "QQ"}}};
    // Each row is played from a freshly stored "original", and `held` names the range that must be
    // left. With "save A", "save B", "keep 1", "refuse 2" the failed B falls back to A, the last
    // one kept, and not to the original. With "refuse 1", "keep 2" the later copy holds B, so the
    // earlier failure costs nothing.
    const struct {
        std::vector<std::string> steps;
        const char* held;
    } orders[] = {
        {{"save A", "save A", "refuse 2"}, "original"},
        {{"save A", "save B", "refuse 2"}, "original"},
        {{"save A", "not save", "refuse 1"}, "original"},
        {{"save A", "save original", "refuse 2"}, "original"},
        {{"save A", "not save", "change setting", "refuse 1", "change file"}, "original"},
        {{"save A", "save B", "keep 1", "not save", "refuse 2"}, "A"},
        {{"save A", "save B", "keep 1", "refuse 2"}, "A"},
        {{"save A", "save A", "keep 1", "refuse 2"}, "A"},
        {{"save A", "keep 1", "save B", "refuse 2", "change setting"}, "A"},
        {{"save A", "save B", "refuse 1", "keep 2"}, "B"},
        {{"save A", "refuse 1", "save B", "keep 2"}, "B"},
        {{"save A", "refuse 1", "save B", "refuse 2"}, "original"},
        {{"save A", "change file", "refuse 1", "change setting"}, "original"},
        {{"save A", "not save", "keep 1"}, "A"},
        {{"save A", "not save", "edit again", "refuse 1"}, "original"},
        {{"save A", "not save", "edit again", "keep 1"}, "A"},
    };
    // Builds the text through the game's own conversion, so that it can be compared with the
    // stored one letter by letter.
    const auto dataOf = [&](const std::string& range) {
        ByHand<std::string> actions;
        for (const std::string& hand : ranges.at(range)) actions[hand] = BaseAction::raise;
        return OriginalRange::MakingDataToSaveData(Layout_RangeMake::Target(), actions, {}).data;
    };
    // What the browser copies.
    const auto filed = [this] {
        const std::string key = "OriginalRange_" + OriginalRange::GetSaveKey(Layout_RangeMake::Target());
        return Json::parse(ReadFile("Preferences.json")).value(key, "");
    };
    // Switches to the other speed each time, so that every call is a real change to be copied.
    const auto changeSetting = [] {
        const bool isFast = UserData::GetSpeedSetting() == SpeedSetting::fast;
        UserData::SetSpeedSetting(isFast ? SpeedSetting::normal : SpeedSetting::fast);
    };
    // Brings the grid from whatever it shows to the wanted range by touching only the cells that
    // differ. From B to A, for example, it just folds QQ.
    const auto paint = [&](const std::string& range) {
        for (const std::string hand : {"AA", "QQ"}) {
            const std::vector<std::string> raised = Raised(), wanted = ranges.at(range);
            const bool isRaised = std::count(raised.begin(), raised.end(), hand) > 0;
            const bool shouldRaise = std::count(wanted.begin(), wanted.end(), hand) > 0;
            if (isRaised == shouldRaise) continue;
            Push(shouldRaise ? "Buttons/Raise" : "Buttons/Fold");
            TapCell(hand);
        }
    };

    LaunchIn("English");
    for (const auto& [steps, held] : orders) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(steps, ", ")));
        // The starting range is stored with copies ending at once, so it counts as kept before the
        // steps begin.
        Headless::copiesLater = false;
        StoreRange(dataOf("original"));
        GoTo(Screens::rangeMake);
        RunUntil([this] { return CanPush(Cell("AA")); }, "the grid");
        Headless::copiesLater = true;
        std::vector<int> changes;
        bool isRefused = false;
        for (const std::string& step : steps) {
            // Splits at the first space: "refuse 2" gives "refuse" and "2". Steps such as "not
            // save" are matched as a whole further down.
            const std::string what = step.substr(0, step.find(' ')), which = step.substr(step.find(' ') + 1);
            if (what == "save") {
                paint(which);
                Push("Buttons/Save");
                // The first save lands at index 0, which is why the number in a step is lowered by
                // one when it is answered.
                changes.push_back(Headless::latestChange);
            } else if (what == "keep" || what == "refuse") {
                isRefused = what == "refuse";
                Storage::CopyEnded(changes.at(std::stoi(which) - 1),
                                   isRefused ? SaveProblem::BrowserFull : SaveProblem::None);
                RunFrames(1);
            } else if (step == "not save") {
                // A save that still waits for its answer counts as unsaved, so the question must
                // come up.
                ASSERT_TRUE(ExitAsks());
                Push("Popup_ExitConfirm/ButtonNosave");
                AwaitScreen(Screens::setting);
            } else if (step == "edit again") {
                GoTo(Screens::rangeMake);
                RunUntil([this] { return CanPush(Cell("AA")); }, "the grid");
            } else if (step == "change setting") {
                changeSetting();
            } else {
                // Catches a misspelt step, which would otherwise pass as this one.
                ASSERT_EQ(step, "change file");
                UserData::SetTrophyLevel_PreFlopTraining(6, 1, RangeSource::builtIn, 1);
            }
        }
        // Leaves time for a retry to come due. It must not bring back a range that was refused.
        RunFor(Storage::retrySeconds + 1);
        EXPECT_EQ(StoredRange(), dataOf(held));
        EXPECT_EQ(filed(), dataOf(held));
        // Leaving asks to save once the latest save failed, whether the editor waited for its answer or not.
        if (CanPush(Cell("AA"))) {
            EXPECT_EQ(ExitAsks(), isRefused);
            if (isRefused) Push("Popup_ExitConfirm/ButtonCancel");
        }

        // The next copy holds the range that was kept, and ends the failure.
        changeSetting();
        Storage::CopyEnded(Headless::latestChange, SaveProblem::None);
        RunFrames(1);
        EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
        EXPECT_EQ(StoredRange(), dataOf(held));
        EXPECT_EQ(filed(), dataOf(held));
    }
}

// Starts each test with the pad open. The swipe begins on AKs, the one hand with a percentage, so
// the pad shows its 45 although the pointer ends on A2s.
class NumberPad : public GridEditor {
protected:
    void SetUp() override {
        Open(R"({"baseAction":{},"raisePercent":{"AKs":"45"}})");
        Push("Buttons/Percent");
        Swipe("AKs", "A2s");
    }

    void Type(const std::string& key) { Push("Popup_NumberEdit/" + key); }
};

TEST_F(NumberPad, KeysEditTheValue) {
    EXPECT_EQ(TextAt("Popup_NumberEdit/Percentage"), "45");
    // One running sequence. The first digit after opening or a reset replaces the value, so 45
    // becomes 7; later digits are appended, and 750 is cut to 100. Deleting shortens the number
    // shown and stops at 0, and a digit typed after it is appended: 45, 4, 42.
    const std::pair<const char*, const char*> steps[] = {
        {"Buttons/7", "7"}, {"Buttons/5", "75"},     {"Buttons/0", "100"},    {"Buttons/9", "100"},
        {"Reset", "45"},    {"Buttons/1", "1"},      {"Buttons/Delete", "0"}, {"Buttons/Delete", "0"},
        {"Reset", "45"},    {"Buttons/Delete", "4"}, {"Buttons/2", "42"},
    };
    for (const auto& [key, shown] : steps) {
        Type(key);
        EXPECT_EQ(TextAt("Popup_NumberEdit/Percentage"), shown) << key;
    }
}

TEST_F(NumberPad, ChangedValueIsOneUndoStepAndLeavesTheAction) {
    TapNow(Cell("22"));
    for (const char* const key : {"Buttons/3", "Buttons/0", "ButtonOK"}) Type(key);
    EXPECT_FALSE(IsVisible("Popup_NumberEdit"));
    EXPECT_FLOAT_EQ(Bar("AKs"), 0.3f);
    // The percentage changes no action, and the earlier tap on the covered 22 has painted nothing.
    EXPECT_THAT(Folded(), SizeIs(169));
    ASSERT_TRUE(ExitAsks());
    Push("Popup_ExitConfirm/ButtonCancel");
    Push("Buttons/Undo");
    EXPECT_FLOAT_EQ(Bar("AKs"), 0.45f);
}

TEST_F(NumberPad, RetypingTheSameValueChangesNothing) {
    // The value typed equals the stored 45, so the editor must see no unsaved change.
    for (const char* const key : {"Buttons/4", "Buttons/5", "ButtonOK"}) Type(key);
    EXPECT_FALSE(ExitAsks());
}

}  // namespace
