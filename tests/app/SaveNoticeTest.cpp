// The player is told at once, on whatever screen they are, when their progress is not being kept.
#include "base/Strings.h"
#include "driver/DrillSteps.h"
#include "driver/RingSteps.h"
#include "driver/TitleSteps.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/TextLayout.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "platform/SaveStatus.h"
#include "platform/Storage.h"
#include "screens/rangeeditor/EditorTest.h"
#include "store/SettingValues.h"
#include "store/UserData.h"
#include "support/FilePermissions.h"
#include "support/FullDisk.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Both are paths from the scene root. The first is the open form and the second the small folded
// one; tests add "/Close" to the first to reach its button.
const std::string notice = "Kelvo_SystemLayout/SaveNotice";
const std::string mark = "Kelvo_SystemLayout/SaveMark";

// None is left out, since with it no reason is shown and a path such as "Reason/" + Shown() would
// name no reason. The list is kept by hand: the layout tests pass over a problem that is not added
// here.
constexpr SaveProblem everyProblem[] = {SaveProblem::DiskFull,       SaveProblem::FolderReadOnly,
                                        SaveProblem::FileUnreadable, SaveProblem::BrowserFull,
                                        SaveProblem::BrowserRefuses, SaveProblem::WriteFailed};

// Reads what the notice tells from the scene's nodes, so the tests judge what the player sees
// rather than the status behind it. There are three states: open, folded into the mark, and
// absent, when neither node is active.
class SaveNotice : public EditorTest {
protected:
    // Looked up anew at each call, so that no reference is kept across a Quit() and the next
    // Launch().
    static Node& Notice() { return Scene::Root().Find(notice); }
    static Node& Mark() { return Scene::Root().Find(mark); }
    static bool IsOpen() { return Notice().IsActive(); }
    static bool IsFolded() { return Mark().IsActive() && !Notice().IsActive(); }

    // The reason that the notice tells, open or folded; nothing while saves work.
    static std::string Shown() {
        // A folded notice still counts, as its mark stands for the same reason. Only when both
        // nodes are inactive is there nothing to read.
        if (!Notice().IsActive() && !Mark().IsActive()) return "";
        std::string shown;
        for (const auto& reason : Notice().Find("Reason").Children()) {
            // Two reasons shown at once would read "DiskFull and WriteFailed", which equals no
            // single name. So every comparison with one name also checks that no other reason
            // stands beside it.
            if (reason->IsShown()) shown += (shown.empty() ? "" : " and ") + reason->Name();
        }
        return shown;
    }

    static std::string ShownText() {
        // Shown() serves as the name of the child to find, so exactly one reason must be showing
        // here.
        return Notice().Find("Headline").Text() + " " + Notice().Find("Reason").Find(Shown()).Text();
    }

    // In world coordinates, so that areas of nodes with different parents can be compared.
    static Rect AreaOf(const Node& node) { return node.WorldTransform().Bounds(node.GetLook().Area()); }

    // As the score panel shows it: hands, then the share of right answers.
    std::string AnsweredHands() const { return std::string(Split(TextAt("UI/Left/Data/Data"), '\n')[0]); }

    // What counts here is the save that follows an answer, not whether folding was right.
    void AnswerFold() { DrillSteps::Answer(*this, Holdem::ActionType::Fold); }

    // Only the owner's write permission changes, so the folder can still be read. A process that
    // runs as root is not held back by it, and each test that locks the folder calls
    // ObeyFilePermissions() first.
    void LockFolder(bool isLocked) {
        fs::permissions(dataFolder, fs::perms::owner_write,
                        isLocked ? fs::perm_options::remove : fs::perm_options::add);
    }
};

TEST_F(SaveNotice, AFullDiskIsToldInTheDrillWhichGoesOnAndTheNoticeGoesWithTheNextSave) {
    LaunchIn("English");
    DrillSteps::Start(*this, {.position = 1});
    AnswerFold();
    EXPECT_EQ(Shown(), "");
    {
        // The disk is full only until the end of this block.
        const FullDisk fullDisk;
        AnswerFold();
        EXPECT_EQ(Shown(), "DiskFull");
        EXPECT_EQ(ShownText(), "Your progress is not being saved. The disk is full.");
        AnswerFold();
    }
    DrillSteps::AwaitQuestion(*this);
    // One answer before the disk filled and two while it was full: the hands that could not be
    // saved are counted too.
    EXPECT_EQ(AnsweredHands(), "3") << "the drill went on";
    // There is room on the disk again, but no save has worked yet, so the notice must still stand.
    // The fourth answer brings that save.
    EXPECT_EQ(Shown(), "DiskFull");
    AnswerFold();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("保存できません")));
}

TEST_F(SaveNotice, ALockedFolderIsToldAtTheTitleUntilASaveWorks) {
    ObeyFilePermissions();
    // Locked before the launch, so that the start's own save is the first to fail.
    LockFolder(true);
    LaunchIn("Japanese");
    EXPECT_EQ(Shown(), "FolderReadOnly");
    EXPECT_EQ(ShownText(), "プレイの記録が保存されていません。 データの保存先に書き込めません。");

    GoTo(Screens::rangeMake);
    TapCell("72o");
    // This save meets the locked folder and fails. A range is not kept for a later try, so the
    // button has to be pushed again once the folder is open.
    Push("Buttons/Save");
    LockFolder(false);
    Push("Buttons/Save");
    EXPECT_EQ(Shown(), "");
    // Shown() is also empty for an open notice without a reason, so this makes sure that neither
    // form is left.
    EXPECT_FALSE(IsOpen() || Mark().IsActive());
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("保存できません")));
}

// Each of these saves a file of its own kind. The editor tells of its own range, which is not saved later
// behind the player's back.
TEST_F(SaveNotice, EveryKindOfSaveTellsItsFailure) {
    LaunchIn("English");
    // Within this test the name hides the path constant of the file.
    const auto notice = [&] { return Shown(); };
    const auto editor = [&] {
        return IsVisible("Buttons/Save/Failed") ? TextAt("Buttons/Save/Failed/Reason") : "";
    };
    // Each row holds a name for the failure message, the play that leads to a save, the place
    // where its failure is told, and the words expected there.
    const std::tuple<const char*, std::function<void()>, std::function<std::string()>, const char*> saves[] =
        {
            {"a drill answer", [&] { DrillSteps::Start(*this, {.position = 1}), AnswerFold(); }, notice,
             "DiskFull"},
            {"a ring-game hand", [&] { RingSteps::Start(*this, 2, 1), RingSteps::PlayHands(*this, 1); },
             notice, "DiskFull"},
            {"a setting", [&] { GoTo(Screens::setting), Tap("Speed/Fast_ClickTarget"); }, notice, "DiskFull"},
            {"a custom range", [&] { GoTo(Screens::rangeMake), TapCell("72o"), Push("Buttons/Save"); },
             editor, "The disk is full."},
        };
    for (const auto& [save, play, told, expected] : saves) {
        // Comes before the disk fills, so that leaving the last case's screen is not part of what
        // fails.
        GoTo(Screens::title);
        {
            const FullDisk fullDisk;
            play();
        }
        EXPECT_EQ(told(), expected) << save;
        // Tries at once what waits, without running the clock up to the next retry. The range does
        // not wait; for it the check is that no notice stands after its failure.
        Storage::SaveWaiting();
        EXPECT_EQ(Shown(), "") << save;
        // Called for its effect alone: the errors expected of this case are taken away before the
        // next one.
        TakeErrors();
    }
}

// A saved file that cannot be read is never replaced, and the player hears of it as the game starts.
TEST_F(SaveNotice, AFileThatCannotBeReadIsToldAsKeptAsItIsFromTheStart) {
    for (const char* name :
         {"Preferences.json", "trophyData.txt", "SessionList.txt", "SessionLog_PreFlopTraining_AI.txt"}) {
        // A folder under the file's name exists but cannot be read as a file, and this needs no
        // change of permissions.
        fs::create_directory(dataFolder / name);
        LaunchIn("English");
        EXPECT_EQ(Shown(), "FileUnreadable") << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(name)));
        Quit();
        // Removed only after the app has quit. fs::remove() takes a folder away only if it is
        // empty, so it throws if anything was put into it.
        fs::remove(dataFolder / name);
        // Opens the storage afresh, so that the next name does not start with the trouble of this
        // one.
        Storage::Open(dataFolder);
    }
}

// The start's count and a language chosen while the folder is locked wait, and reach the disk once it opens.
TEST_F(SaveNotice, WhatFailedIsSavedOnceTheFolderOpensAndOnlyThenTheNoticeGoes) {
    ObeyFilePermissions();
    LockFolder(true);
    Launch();
    // The choice is a save of its own, made while the folder is still locked.
    Tap("Popup_SelectLanguage/English_ClickTarget");
    EXPECT_EQ(Shown(), "FolderReadOnly");
    // Long enough for several retries, each of which fails; the error must still be logged only
    // once.
    RunFor(5 * Storage::retrySeconds);
    EXPECT_EQ(Shown(), "FolderReadOnly");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Preferences.json")))
        << "one line, however often it is tried";

    LockFolder(false);
    // One retry period is enough, with nothing more done by the player.
    RunFor(Storage::retrySeconds);
    EXPECT_EQ(Shown(), "");
    // Both values were set while the folder was locked: the count by the start, the language by
    // the tap.
    EXPECT_THAT(ReadFile("Preferences.json"), AllOf(HasSubstr(R"("BootCount":1)"), HasSubstr("English")));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Preferences.json")));
}

// On a disk with room for the small settings but not for the drill's log, a setting saved at the title must
// neither overtake the log nor take the notice away.
TEST_F(SaveNotice, ANearlyFullDiskKeepsTheNoticeUntilTheDrillLogIsSaved) {
    LaunchIn("English");
    DrillSteps::Start(*this, {.position = 1});
    const std::string log = UserData::SessionLogFile_PreFlopTraining("AI");
    // Leaves the settings 100 bytes to grow. If they take 300 bytes, a file of up to 400 fits, and
    // the log has to be larger than that.
    const std::uintmax_t room = fs::file_size(dataFolder / "Preferences.json") + 100;
    for (int answer = 0; answer < 20; ++answer) AnswerFold();
    // If the log were still small enough to fit, the answer below would be saved and the test
    // would show nothing.
    ASSERT_GT(fs::file_size(dataFolder / log), room);
    {
        const FullDisk nearlyFull(room);
        AnswerFold();
        EXPECT_EQ(Shown(), "DiskFull");
        // The settings would fit on the disk at this point, so a save of theirs that went ahead
        // would wrongly clear the notice.
        GoTo(Screens::title);
        EXPECT_EQ(Shown(), "DiskFull");
    }
    RunFor(Storage::retrySeconds);
    EXPECT_EQ(Shown(), "");
    EXPECT_GT(fs::file_size(dataFolder / log), room);
    // Exactly one error, and it names the log: the settings were never reported as failed.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(log)));
}

// Two reasons stand: the drill's log was replaced by a folder, and the settings wait on a full disk. Every
// answer is refused and every retry fails again, but only what is new opens the notice.
TEST_F(SaveNotice, ItOpensAgainOnlyForAReasonThatThePlayerHasNotBeenTold) {
    LaunchIn("English");
    DrillSteps::Start(*this, {.position = 1});
    // This answer is saved, so the log exists before a folder takes its place.
    AnswerFold();
    const fs::path log = dataFolder / UserData::SessionLogFile_PreFlopTraining("AI");
    fs::remove(log);
    fs::create_directory(log);
    int openings = 0;
    bool wasOpen = IsOpen();
    // Counts the changes from not open to open, looking every tenth of a second. The sum of ten
    // times 0.1 stays just below 1 in a double, so watchFor(1) takes eleven steps. An opening that
    // comes and goes within one step is missed.
    const auto watchFor = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) {
            RunFor(0.1);
            openings += IsOpen() && !wasOpen;
            wasOpen = IsOpen();
        }
    };
    // The notice may open during this call already. It is counted all the same, since wasOpen is
    // still false when the watch begins.
    AnswerFold();
    watchFor(1);
    EXPECT_EQ(Shown(), "FileUnreadable");
    Tap(notice + "/Close");
    // The notice was closed outside the watch, which last saw it open. Without this line the next
    // opening would not be counted.
    wasOpen = false;
    // Declared in the body of the test, so the disk stays full to its end.
    const FullDisk fullDisk;
    UserData::SetSpeedSetting(SpeedSetting::fast);
    watchFor(1);
    EXPECT_EQ(Shown(), "DiskFull");
    // One opening for the unreadable log and one for the full disk.
    EXPECT_EQ(openings, 2);

    Tap(notice + "/Close");
    wasOpen = false;
    // Each round holds a refused answer and then a whole retry period, so both kinds of repeated
    // failure get their chance to open the notice.
    for (int answer = 0; answer < 6; ++answer) {
        AnswerFold();
        watchFor(Storage::retrySeconds);
    }
    EXPECT_EQ(openings, 2) << "a retry or an answer that fails in the same way is no news";
    EXPECT_TRUE(IsFolded());
    EXPECT_EQ(Shown(), "DiskFull");
    TakeErrors();
}

// A custom range that cannot be saved beside settings that wait on a full disk: they still wait, and the
// notice that the player folded stays folded.
TEST_F(SaveNotice, ARangeThatCannotBeSavedLeavesTheWaitingSettingsAsTheyWereTold) {
    LaunchIn("English");
    const FullDisk fullDisk;
    UserData::SetSpeedSetting(SpeedSetting::fast);
    // Time for the setting's save to be tried and for the notice to open, so that it can be
    // closed.
    RunFor(0.5);
    Tap(notice + "/Close");
    // The caller learns of the failure from the result, and the range is not put with what waits.
    EXPECT_FALSE(UserData::SetOriginalRange("1_Open_1", "{}"));
    RunFor(0.1);
    EXPECT_EQ(Shown(), "DiskFull");
    // The extra half second makes sure that a retry falls within the wait.
    RunFor(Storage::retrySeconds + 0.5);
    EXPECT_TRUE(IsFolded());
    TakeErrors();
}

// Quitting tries once more what waits.
TEST_F(SaveNotice, WhatWaitsIsTriedOnceMoreOnQuitting) {
    ObeyFilePermissions();
    LaunchIn("English");
    GoTo(Screens::setting);
    LockFolder(true);
    Tap("Speed/Fast_ClickTarget");
    // No time runs between the unlocking and Quit(), so no retry can come first: only the try on
    // quitting can have written the file.
    LockFolder(false);
    Quit();
    EXPECT_THAT(ReadFile("Preferences.json"), HasSubstr("Fast"));
    TakeErrors();
}

// A control that lies under the open notice, and what shows whether a tap has reached it.
struct Covered {
    const char* what;
    // Brings up the screen that holds the control.
    std::function<void(SaveNotice&)> reach;
    std::string control;
    // Given as text, so that a colour and a visibility can be compared in the same way.
    std::function<std::string(const SaveNotice&)> state;
};

TEST_F(SaveNotice, ATapOnItReachesNothingUnderItAndFoldsIt) {
    const auto colorOf = [](const Node& node) {
        const Color color = node.GetColor();
        return testing::PrintToString(std::vector{color.r, color.g, color.b, color.a});
    };
    const Covered cases[] = {
        {"a cell of the editor's top row", [](SaveNotice& test) { test.GoTo(Screens::rangeMake); },
         Cell("A9s") + "/ClickTarget",
         [&](const SaveNotice& test) { return colorOf(test.At(Cell("A9s") + "/Base")); }},
        {"the heads-up tab of a seat screen",
         [](SaveNotice& test) {
             // The case before leaves the editor open, and the menu is reached from the title.
             test.GoTo(Screens::title);
             TitleSteps::ReachMenu(test);
             test.Tap("Top/ButtonPreFlopTraining/ClickTarget");
         },
         TitleSteps::Tab(2),
         [](const SaveNotice& test) {
             return testing::PrintToString(test.IsVisible("PositionSelect/PlayerCount/HU/Tab_On"));
         }},
    };
    LaunchIn("English");
    for (const auto& [what, reach, control, state] : cases) {
        SCOPED_TRACE(what);
        reach(*this);
        // Set directly, as this test is about taps and needs no save that fails.
        SaveStatus::Set(SaveProblem::DiskFull);
        RunFor(1);
        // If the control did not lie under the notice, the tap below would prove nothing.
        ASSERT_TRUE(AreaOf(Notice()).Contains(CentreOf(control)));
        const std::string before = state(*this);
        // Aims at a point rather than at the control, so the tap goes to whatever lies in front
        // there.
        TapAt(CentreOf(control));
        EXPECT_EQ(state(*this), before) << "the tap went through";
        EXPECT_TRUE(IsFolded());
        // With the notice folded, the same control must answer. This shows that the first tap was
        // stopped by the notice and not by a control that does nothing.
        Tap(control);
        EXPECT_NE(state(*this), before);
        // Clears the problem, so that setting it in the next case is a new failure and opens the
        // notice again.
        SaveStatus::Set(SaveProblem::None);
    }
}

TEST_F(SaveNotice, ItFoldsAfterAWhileIntoAMarkThatOpensItAndANewReasonOpensItToo) {
    LaunchIn("English");
    SaveStatus::Set(SaveProblem::DiskFull);
    // One second short of the time the notice stays open; the two seconds after it end one second
    // past that time.
    RunFor(Kelvo_SystemLayout::noticeTime - 1);
    EXPECT_TRUE(IsOpen());
    RunFor(2);
    EXPECT_TRUE(IsFolded());
    EXPECT_EQ(Shown(), "DiskFull");

    Tap(mark);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Shown(), "DiskFull");
    Tap(notice + "/Close");
    EXPECT_TRUE(IsFolded());

    // A different problem opens the folded notice at once: no frame is run before the check.
    SaveStatus::Set(SaveProblem::WriteFailed);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Shown(), "WriteFailed");
    SaveStatus::Set(SaveProblem::None);
    EXPECT_FALSE(IsOpen() || Mark().IsActive());
}

TEST_F(SaveNotice, ItsMarkTakesTapsInFrontOfAFadeAndAPopup) {
    Launch();  // a first start asks for the language
    SaveStatus::Set(SaveProblem::DiskFull);
    // A tap on the notice itself folds it, which leaves the mark in front of the popup.
    Tap(notice);
    ASSERT_TRUE(IsVisible("Popup_SelectLanguage"));
    Tap(mark);
    EXPECT_TRUE(IsOpen());
    Tap(notice + "/Close");
    RunFor(1);

    Kelvo_LayoutController::ChangeLayout(Screens::setting);
    // One frame lets the fade begin. The tap on the mark has to come before it ends.
    RunFrames(1);
    ASSERT_TRUE(Kelvo_SystemLayout::IsFading());
    EXPECT_TRUE(CanTap(mark));
    TapNow(mark);
    EXPECT_TRUE(IsOpen());
    // The tap must not have stopped the change of screen.
    AwaitScreen(Screens::setting);
}

TEST_F(SaveNotice, ItsCloseButtonFoldsItUntilAnotherFailure) {
    LaunchIn("English");
    DrillSteps::Start(*this, {.position = 1});
    // The disk is full for this one answer only, so the plain AnswerFold() further down is saved.
    const auto failedAnswer = [&] {
        const FullDisk fullDisk;
        AnswerFold();
    };
    failedAnswer();
    Tap(notice + "/Close");
    EXPECT_TRUE(IsFolded());
    failedAnswer();
    EXPECT_TRUE(IsFolded()) << "the same failure again";
    // A save that works ends the failure. After it even the same reason is news again.
    AnswerFold();
    EXPECT_EQ(Shown(), "");
    failedAnswer();
    EXPECT_TRUE(IsOpen()) << "a new failure after a save that worked";
    TakeErrors();
}

// The displays of a desktop window, a phone held sideways and one held upright.
const Vec2 displays[] = {{1280, 720}, {844, 390}, {390, 844}};

// The screens with the most in their corners.
const std::pair<const char*, std::function<void(SaveNotice&)>> screens[] = {
    {"the menu", [](SaveNotice& test) { TitleSteps::ReachMenu(test); }},
    {"a seat screen",
     [](SaveNotice& test) {
         // The menu is reached from the title, whatever screen the case before has left open.
         test.GoTo(Screens::title);
         TitleSteps::ReachMenu(test);
         test.Tap("Top/ButtonTraining/ClickTarget");
     }},
    {"a drill's seat screen",
     [](SaveNotice& test) {
         test.GoTo(Screens::title);
         TitleSteps::ReachMenu(test);
         test.Tap("Top/ButtonPreFlopTraining/ClickTarget");
     }},
    {"a drill",
     [](SaveNotice& test) {
         test.GoTo(Screens::title);
         DrillSteps::Start(test, {.position = 1});
     }},
    {"the ring game",
     [](SaveNotice& test) {
         test.GoTo(Screens::title);
         RingSteps::Start(test, 6, 1);
     }},
    {"the editor", [](SaveNotice& test) { test.GoTo(Screens::rangeMake); }},
    {"the hand history", [](SaveNotice& test) { test.GoTo(Screens::handHistory); }},
    {"the settings", [](SaveNotice& test) { test.GoTo(Screens::setting); }},
};

TEST_F(SaveNotice, FoldedItKeepsEveryControlWithinReachOnEveryDisplay) {
    // The layout is 1280 by 720 units with the origin at its centre, so x runs from -640 to 640
    // and y from -360 to 360.
    const Rect layoutArea = Rect::Around({}, {1280, 720});
    for (const Vec2 display : displays) {
        Launch(display);
        for (const auto& [name, reach] : screens) {
            SCOPED_TRACE(testing::Message() << name << " at " << display.x << "x" << display.y);
            reach(*this);
            SaveStatus::Set(SaveProblem::DiskFull);
            Tap(notice);
            ASSERT_TRUE(IsFolded());
            const std::vector<HitShape> shapes = Pointer::HitShapes();
            const auto isMark = [](const HitShape& shape) { return shape.node.Get() == &Mark(); };
            const auto markShape = std::find_if(shapes.begin(), shapes.end(), isMark);
            ASSERT_NE(markShape, shapes.end()) << "the mark lies outside the display";
            const Rect area = markShape->area;
            // The first display has the layout's own proportions and leaves no margin. At 844x390
            // the layout is about 693 pixels wide, which leaves some 75 at each side; at 390x844
            // it is about 219 high, which leaves some 312 above and below.
            const bool hasRoom = display != displays[0];
            EXPECT_TRUE(!hasRoom || area.Overlap(layoutArea).IsEmpty()) << "the mark lies in the layout area";
            // Each control under the mark's square takes a tap anywhere on it, even at its nearest corner.
            const Vec2 markCentre = markShape->world.Point(markShape->centre);
            for (const HitShape& shape : shapes) {
                // Only the shapes that share some area with the mark can lose taps to it.
                if (isMark(shape) || shape.area.Overlap(area).IsEmpty()) continue;
                // Half a unit inside the edge, so that the point surely belongs to this shape and
                // not to a neighbour that touches it.
                const Rect inside = shape.area.Grown(-0.5f);
                // The point of the shape closest to the mark's centre, where the mark is likeliest
                // to take the tap. With the centre at (600, 340) and a control from (500, 300) to
                // (580, 360) it is (579.5, 340).
                const Vec2 nearest = {std::clamp(markCentre.x, inside.min.x, inside.max.x),
                                      std::clamp(markCentre.y, inside.min.y, inside.max.y)};
                // What lies under the mark's very centre, as a screen's backdrop, reaches past it at least.
                const bool isUnder = shape.area.Contains(markCentre);
                for (const Vec2 point :
                     isUnder ? std::vector{shape.area.Centre()} : std::vector{shape.area.Centre(), nearest}) {
                    EXPECT_EQ(Pointer::NodeAt(shapes, point), shape.node.Get())
                        << shape.node->Path() << " at " << point.x << ", " << point.y;
                }
            }
            Tap(mark);
            EXPECT_TRUE(IsOpen());
            // Without this the next screen would meet the same problem again, and the notice would
            // stay as it was instead of opening.
            SaveStatus::Set(SaveProblem::None);
        }
        Quit();
    }
}

class SaveNoticeType : public SaveNotice, public testing::WithParamInterface<std::string> {};
IN_BOTH_LANGUAGES(SaveNoticeType);

// A phone held upright shows the layout area 390 pixels wide, with room above and below it.
TEST_P(SaveNoticeType, OnAnUprightPhoneItLiesAboveTheGameInTypeOfTwelvePixelsOrMore) {
    // The upper edge of the layout area, half of its 720 units above the origin.
    constexpr float layoutTop = 360;
    constexpr float leastPixels = 12;
    UserData::SetLocalizeSetting(GetParam());
    Launch({390, 844});
    // Display pixels for one world unit: here 390 / 1280, about 0.305. Half the display's height
    // is then 422 / 0.305, about 1385 units.
    const float zoom = App().GetCamera().WorldToDisplay().xAxis.x;
    const float displayTop = 844 / 2 / zoom;
    for (const SaveProblem problem : everyProblem) {
        SaveStatus::Set(problem);
        SCOPED_TRACE(Shown());
        const Rect area = AreaOf(Notice());
        EXPECT_GE(area.min.y, layoutTop);
        EXPECT_LE(area.max.y, displayTop);
        EXPECT_LE(area.max.x, 640);
        EXPECT_GE(area.min.x, -640);
        for (const Node* text : {&Notice().Find("Headline"), &Notice().Find("Reason/" + Shown())}) {
            // Turns the size of the type into display pixels. Twelve pixels take about 39 units at
            // this zoom.
            EXPECT_GE(text->GetTextLayout().fontSize * text->WorldTransform().xAxis.x * zoom, leastPixels);
            const Rect bounds = text->WorldTransform().Bounds(text->GetTextLayout().bounds);
            // The overlap equals the text's own bounds only if the text lies wholly within the
            // notice.
            EXPECT_EQ(bounds.Overlap(area), bounds) << "the text runs out of the notice";
        }
        SaveStatus::Set(SaveProblem::None);
    }
}

// Choosing a language saves a setting, which fails again in the same way.
TEST_F(SaveNotice, OnAnUprightPhoneItsReasonStaysWithinItInTheLanguageChosenMeanwhile) {
    ObeyFilePermissions();
    LockFolder(true);
    UserData::SetLocalizeSetting("Japanese");
    Launch({390, 844});
    ASSERT_EQ(Shown(), "FolderReadOnly");
    ASSERT_TRUE(IsOpen());
    const Node& reason = Notice().Find("Reason/FolderReadOnly");
    // The height of the Japanese text, kept to show below that the English one is taller.
    const float oneLine = reason.GetTextLayout().bounds.Size().y;
    UserData::SetLocalizeSetting("English");
    RunFrames(1);
    ASSERT_EQ(Shown(), "FolderReadOnly");
    // Without a second line the check that follows would not test the growth of the text.
    ASSERT_GT(reason.GetTextLayout().bounds.Size().y, oneLine) << "English takes two lines";
    const Rect bounds = reason.WorldTransform().Bounds(reason.GetTextLayout().bounds);
    EXPECT_EQ(bounds.Overlap(AreaOf(Notice())), bounds);
    TakeErrors();
}

// Type of 20 units, as everywhere, and never out of the notice.
TEST_P(SaveNoticeType, OverTheGameItsTypeIsFullSize) {
    constexpr float leastSize = 20;
    UserData::SetLocalizeSetting(GetParam());
    // The upright phone is left out: there the notice lies above the game, and the test for it
    // measures in pixels.
    for (const Vec2 display : {displays[0], displays[1]}) {
        Launch(display);
        for (const SaveProblem problem : everyProblem) {
            SaveStatus::Set(problem);
            SCOPED_TRACE(Shown());
            const Node& reason = Notice().Find("Reason/" + Shown());
            // In the layout's units, not in pixels of the display.
            EXPECT_GE(reason.GetTextLayout().fontSize, leastSize);
            const Rect bounds = reason.WorldTransform().Bounds(reason.GetTextLayout().bounds);
            EXPECT_EQ(bounds.Overlap(AreaOf(Notice())), bounds);
            SaveStatus::Set(SaveProblem::None);
        }
        Quit();
    }
}

using SaveNoticeLooks = BothLanguages;
IN_BOTH_LANGUAGES(SaveNoticeLooks);

TEST_P(SaveNoticeLooks, OverTheTitleAndADrill) {
    LaunchInLanguage();
    SaveStatus::Set(SaveProblem::FileUnreadable);
    Screenshot("save-notice-title");
    DrillSteps::Start(*this, {.position = 1});
    // Another reason than the one before, so the notice opens again if it has folded since the
    // title.
    SaveStatus::Set(SaveProblem::BrowserRefuses);
    DrillSteps::AwaitQuestion(*this);
    Screenshot("save-notice-drill");
    Tap(notice + "/Close");
    Screenshot("save-notice-folded");
}

}  // namespace
