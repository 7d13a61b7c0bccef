// The player is told at once, on whatever screen they are, when their progress is not being kept.
#include "base/Strings.h"
#include "driver/DrillSteps.h"
#include "driver/RingSteps.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "platform/SaveStatus.h"
#include "platform/Storage.h"
#include "screens/rangeeditor/EditorTest.h"
#include "store/UserData.h"
#include "support/FilePermissions.h"
#include "support/FullDisk.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

const std::string notice = "Kelvo_SystemLayout/SaveNotice";

class SaveNotice : public EditorTest {
protected:
    static Node& Notice() { return Scene::Root().Find(notice); }

    // The reason that shows, or nothing while the notice is hidden.
    static std::string Shown() {
        if (!Notice().IsActive()) return "";
        std::string shown;
        for (const auto& reason : Notice().Find("Reason").Children()) {
            if (reason->IsActive()) shown += (shown.empty() ? "" : " and ") + reason->Name();
        }
        return shown;
    }

    static std::string ShownText() {
        return Notice().Find("Headline").Text() + " " + Notice().Find("Reason").Find(Shown()).Text();
    }

    // As the score panel shows it: hands, then the share of right answers.
    std::string AnsweredHands() const { return std::string(Split(TextAt("UI/Left/Data/Data"), '\n')[0]); }

    void AnswerFold() { DrillSteps::Answer(*this, Holdem::ActionType::Fold); }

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
        const FullDisk fullDisk;
        AnswerFold();
        EXPECT_EQ(Shown(), "DiskFull");
        EXPECT_EQ(ShownText(), "Your progress is not being saved. The disk is full.");
        AnswerFold();
    }
    DrillSteps::AwaitQuestion(*this);
    EXPECT_EQ(AnsweredHands(), "3") << "the drill went on";
    EXPECT_EQ(Shown(), "DiskFull");
    AnswerFold();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("保存できません")));
}

TEST_F(SaveNotice, ALockedFolderIsToldAtTheTitleAndTapsGoThroughTheNotice) {
    ObeyFilePermissions();
    LockFolder(true);
    LaunchIn("Japanese");
    EXPECT_EQ(Shown(), "FolderReadOnly");
    EXPECT_EQ(ShownText(), "プレイの記録が保存されていません。 データの保存先に書き込めません。");

    // The top row of the grid lies partly under the notice.
    GoTo(Screens::rangeMake);
    const Rect area = Notice().WorldTransform().Bounds(Notice().GetLook().Area());
    const std::string covered = Cell("A9s") + "/ClickTarget";
    ASSERT_TRUE(area.Contains(CentreOf(covered)));
    const Color before = At(Cell("A9s") + "/Base").GetColor();
    Tap(covered);
    EXPECT_NE(At(Cell("A9s") + "/Base").GetColor(), before);

    Push("Buttons/Save");
    LockFolder(false);
    Push("Buttons/Save");
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("保存できません")));
}

// Each of these saves a file of its own kind. The editor tells of its own range, which is not saved later
// behind the player's back.
TEST_F(SaveNotice, EveryKindOfSaveTellsItsFailure) {
    LaunchIn("English");
    const auto notice = [&] { return Shown(); };
    const auto editor = [&] {
        return IsVisible("Buttons/Save/Failed") ? TextAt("Buttons/Save/Failed/Reason") : "";
    };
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
        GoTo(Screens::title);
        {
            const FullDisk fullDisk;
            play();
        }
        EXPECT_EQ(told(), expected) << save;
        Storage::SaveWaiting();
        EXPECT_EQ(Shown(), "") << save;
        TakeErrors();
    }
}

// A saved file that cannot be read is never replaced, and the player hears of it as the game starts.
TEST_F(SaveNotice, AFileThatCannotBeReadIsToldAsKeptAsItIsFromTheStart) {
    for (const char* name :
         {"Preferences.json", "trophyData.txt", "SessionList.txt", "SessionLog_PreFlopTraining_AI.txt"}) {
        fs::create_directory(dataFolder / name);
        LaunchIn("English");
        EXPECT_EQ(Shown(), "FileUnreadable") << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(name)));
        Quit();
        fs::remove(dataFolder / name);
        Storage::Open(dataFolder);
    }
}

// The start's count and a language chosen while the folder is locked wait, and reach the disk once it opens.
TEST_F(SaveNotice, WhatFailedIsSavedOnceTheFolderOpensAndOnlyThenTheNoticeGoes) {
    ObeyFilePermissions();
    LockFolder(true);
    Launch();
    Tap("Popup_SelectLanguage/English_ClickTarget");
    EXPECT_EQ(Shown(), "FolderReadOnly");
    RunFor(5 * Storage::retrySeconds);
    EXPECT_EQ(Shown(), "FolderReadOnly");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Preferences.json")))
        << "one line, however often it is tried";

    LockFolder(false);
    RunFor(Storage::retrySeconds);
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(ReadFile("Preferences.json"), AllOf(HasSubstr(R"("BootCount":1)"), HasSubstr("English")));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Preferences.json")));
}

// On a disk with room for the small settings but not for the drill's log, a setting saved at the title must
// neither overtake the log nor take the notice away.
TEST_F(SaveNotice, ANearlyFullDiskKeepsTheNoticeUntilTheDrillLogIsSaved) {
    LaunchIn("English");
    DrillSteps::Start(*this, {.position = 1});
    const std::string log = UserData::SessionLogFile_PreFlopTraining("AI");
    const std::uintmax_t room = fs::file_size(dataFolder / "Preferences.json") + 100;
    for (int answer = 0; answer < 20; ++answer) AnswerFold();
    ASSERT_GT(fs::file_size(dataFolder / log), room);
    {
        const FullDisk nearlyFull(room);
        AnswerFold();
        EXPECT_EQ(Shown(), "DiskFull");
        GoTo(Screens::title);
        EXPECT_EQ(Shown(), "DiskFull");
    }
    RunFor(Storage::retrySeconds);
    EXPECT_EQ(Shown(), "");
    EXPECT_GT(fs::file_size(dataFolder / log), room);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(log)));
}

// Quitting tries once more what waits.
TEST_F(SaveNotice, WhatWaitsIsTriedOnceMoreOnQuitting) {
    ObeyFilePermissions();
    LaunchIn("English");
    GoTo(Screens::setting);
    LockFolder(true);
    Tap("Speed/Fast_ClickTarget");
    LockFolder(false);
    Quit();
    EXPECT_THAT(ReadFile("Preferences.json"), HasSubstr("Fast"));
    TakeErrors();
}

using SaveNoticeLooks = BothLanguages;
IN_BOTH_LANGUAGES(SaveNoticeLooks);

TEST_P(SaveNoticeLooks, OverTheTitleAndADrill) {
    LaunchInLanguage();
    SaveStatus::Set(SaveProblem::FileUnreadable);
    Screenshot("save-notice-title");
    DrillSteps::Start(*this, {.position = 1});
    SaveStatus::Set(SaveProblem::BrowserRefuses);
    DrillSteps::AwaitQuestion(*this);
    Screenshot("save-notice-drill");
}

TEST_F(SaveNotice, OnlyItsCloseButtonTakesATouchAndItStaysClosedUntilSavesWorkAgain) {
    LaunchIn("English");
    DrillSteps::Start(*this, {.position = 1});
    const auto failedAnswer = [&] {
        const FullDisk fullDisk;
        AnswerFold();
    };
    failedAnswer();
    RunFrames(1);
    const Node& close = Notice().Find("Close");
    for (const HitShape& shape : Pointer::HitShapes()) {
        for (const Node* node = shape.node.Get(); node && node != &close; node = node->Parent())
            EXPECT_NE(node, &Notice()) << shape.node->Name();
    }

    RunFor(1);
    TapAt(close.WorldTransform().Point(close.GetLook().Area().Centre()));
    EXPECT_EQ(Shown(), "");
    failedAnswer();
    EXPECT_EQ(Shown(), "") << "the same failure again";
    AnswerFold();
    failedAnswer();
    EXPECT_EQ(Shown(), "DiskFull") << "a new failure after a save that worked";
    TakeErrors();
}

}  // namespace
