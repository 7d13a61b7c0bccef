/*
 * Checks what the user data store keeps, by comparing its getters with the exact names and
 * contents of the files in the fixture's data folder. A typical test saves through UserData, reads
 * the file, then reopens the storage to see that the same values come back from disk. Other tests
 * fill the disk, delay or refuse the browser's copies, or plant damaged and unreadable files
 * before the store loads them. Platform state such as the Headless switches is shared, so it has
 * to be set before the calls that it should affect.
 */
#include "platform/Preferences.h"
#include "platform/SaveStatus.h"
#include "platform/Storage.h"
#include "platform/headless/Headless.h"
#include "store/UserData.h"
#include "support/DataTest.h"
#include "support/FullDisk.h"

namespace {

using namespace testing;

// Leaves fixHand unset and makes chipPlusMinus negative, so the JSON below also covers an empty
// string and a minus sign. The numbers are stored there as quoted strings.
const SessionEntry headsUp = {.playerCount = 2, .fixButtonPosition = 1, .chipPlusMinus = -35, .BB = 10};
const std::string headsUpJson =
    R"({"playerCount":"2","fixButtonPosition":"1","fixHand":"","chipPlusMinus":"-35","BB":"10"})";

// The header and the "Dealt to Hero" line are the two that the log reader takes its time and cards
// from. The text ends in a single newline, so tests add any blank lines themselves.
std::string HandText(const std::string& time, const std::string& cards) {
    return "Poker Hand #1: Hold'em No Limit  ($5/$10) - 2026/04/01 " + time + "\nDealt to Hero " + cards +
           "\nHero: folds\n";
}

class UserDataTest : public DataTest {
protected:
    // Storage is opened on the same folder before UserData loads from it. Opening it again is also
    // what makes the next Initialize count as a new start.
    void Restart() {
        Storage::Open(dataFolder);
        UserData::Initialize();
    }
};

TEST_F(UserDataTest, FirstStartHasTheDefaults) {
    EXPECT_EQ(UserData::GetBootCount(), 0);
    UserData::Initialize();
    EXPECT_THAT(TakeInfos(), ElementsAre("ログ保存先 " + dataFolder.string()));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // Starting up creates no session list, trophy file or log; those appear with their first save.
    EXPECT_THAT(FileNames(), ElementsAre("Preferences.json"));
    EXPECT_EQ(UserData::GetRangeSourceSetting(), "AI");
    EXPECT_EQ(UserData::GetSpeedSetting(), "Normal");
    EXPECT_EQ(UserData::GetCardColorSetting(), "2Color");
    EXPECT_EQ(UserData::GetLocalizeSetting(), "");
    EXPECT_FALSE(UserData::IsEnglish());
    // An unset count reads as 1, not 0, so a stored 0 has to be told apart from a missing key. The
    // next test saves a 0 for that.
    EXPECT_EQ(UserData::GetPopupAdViewCount(), 1);
    EXPECT_FALSE(UserData::IsDisableCustomNoticePopup());
    EXPECT_EQ(UserData::GetTrophyLevel_PreFlopTraining(6, 3, "AI"), 0);
    EXPECT_EQ(UserData::GetSessionLog_PreFlopTraining("AI"), "{}");
    EXPECT_EQ(UserData::GetSessionLog_PreFlop3BetTraining("AI"), "{}");
}

TEST_F(UserDataTest, PreferencesAreSavedUnderTheirKeysAtOnce) {
    UserData::SetRangeSourceSetting(RangeSource::original2);
    UserData::SetSpeedSetting(SpeedSetting::fast);
    UserData::SetCardColorSetting(CardColorSetting::fourColor);
    UserData::SetLocalizeSetting(LocalizeSetting::english);
    UserData::SetOriginalRange("1_Open_4", "text");
    UserData::SetPopupAdViewCount(0);
    UserData::SetPopupAdFixId(9);
    UserData::SetDisableCustomNoticePopup();
    for (int i = 0; i < 3; ++i) UserData::SetExtraCountUp("Notice");
    // Keys stand in the order in which they were first set. Initialize has not run here, so no
    // start count is among them.
    EXPECT_EQ(ReadFile("Preferences.json"),
              R"({"RangeSource":"Original2","SpeedSetting":"Fast","CardColorSetting":"4Color",)"
              R"("LocalizeSetting":"English","OriginalRange_1_Open_4":"text","PopupAdViewCount":0,)"
              R"("PopupAdFixId":9,"IsDisableCustomNoticePopup":1,"ExtraCount_Notice":3})");

    Restart();
    EXPECT_EQ(UserData::GetRangeSourceSetting(), "Original2");
    EXPECT_EQ(UserData::GetSpeedSetting(), "Fast");
    EXPECT_EQ(UserData::GetCardColorSetting(), "4Color");
    EXPECT_TRUE(UserData::IsEnglish());
    EXPECT_EQ(UserData::GetPopupAdViewCount(), 0);
    EXPECT_EQ(UserData::GetPopupAdFixId(), 9);
    EXPECT_TRUE(UserData::IsDisableCustomNoticePopup());
    EXPECT_EQ(UserData::GetExtraCount("Notice"), 3);

    // A stored empty string falls back to the default as a missing key does, and the flag is on
    // for 1 but not for 2, so it is no plain non-zero test.
    UserData::SetRangeSourceSetting("");
    Preferences::SetInt("IsDisableCustomNoticePopup", 2);
    EXPECT_EQ(UserData::GetRangeSourceSetting(), "AI");
    EXPECT_FALSE(UserData::IsDisableCustomNoticePopup());
}

TEST_F(UserDataTest, EachStartIsCountedOnce) {
    UserData::Initialize();
    UserData::Initialize();
    EXPECT_EQ(UserData::GetBootCount(), 1);
    Restart();
    EXPECT_EQ(UserData::GetBootCount(), 2);
}

// What fails waits, and is saved with the next save of any file; a range that fails stays unsaved.
TEST_F(UserDataTest, OnAFullDiskEverythingWaitsButARangeStaysUnsaved) {
    // Saved while there is still room, so that the failed save below has an older value to go back
    // to.
    UserData::SetOriginalRange("1_Open_4", "old");
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(UserData::SetOriginalRange("1_Open_4", "new"));
        EXPECT_FALSE(UserData::SetLocalizeSetting(LocalizeSetting::english));
        EXPECT_FALSE(UserData::SetTrophyLevel_PreFlopTraining(6, 3, "AI", 1));
        EXPECT_FALSE(UserData::SaveLogData("1", "hand\n", headsUp));
        EXPECT_FALSE(UserData::SaveLogData("1", "next\n", headsUp));
        // The waiting log is already readable, with both hands in order. Each save adds two
        // newlines after its text: "hand\n" becomes "hand\n\n\n".
        EXPECT_EQ(UserData::LoadLogString("1"), "hand\n\n\nnext\n\n\n");
    }
    // Five saves failed, yet one error is reported, for the first file that could not be written.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Preferences.json")));
    EXPECT_TRUE(UserData::IsEnglish());
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_4"), "old");
    EXPECT_THAT(FileNames(), ElementsAre("Preferences.json"));

    // Saving an unrelated preference is enough to bring the waiting log, session list and trophies
    // to disk as well.
    EXPECT_TRUE(UserData::SetExtraCountUp("key"));
    EXPECT_THAT(FileNames(),
                ElementsAre("Log_1.txt", "Preferences.json", "SessionList.txt", "trophyData.txt"));
    EXPECT_EQ(ReadFile("Log_1.txt"), "hand\n\n\nnext\n\n\n");
    EXPECT_THAT(ReadFile("SessionList.txt"), HasSubstr(R"("1":)"));
    EXPECT_EQ(ReadFile("trophyData.txt"), R"({"PreFlopTraining_6_3_AI":1})");
    Restart();
    EXPECT_TRUE(UserData::IsEnglish());
    // Read from disk again, this shows that the refused "new" did not slip in with the later save.
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_4"), "old");
}

// As in a browser, whose copies of the folder are answered for later, and in order: each refused range goes
// back to what was kept of it, or is gone again if nothing was, while the other keys keep their newest
// values.
TEST_F(UserDataTest, ARefusedRangeGoesBackAloneToWhatTheBrowserKept) {
    UserData::SetOriginalRange("1_Open_1", "kept");
    // Switched on only after the first save, so "kept" is already held when the later changes
    // start to wait for answers.
    Headless::copiesLater = true;
    UserData::SetOriginalRange("1_Open_1", "refused");
    UserData::SetOriginalRange("1_Open_2", "new");
    UserData::SetOriginalRange("1_Open_3", "refused too");
    // An answer covers the changes up to its number. Taking the number here puts the first three
    // range saves under the refusal and leaves the speed and "newer" unanswered.
    const int third = Headless::latestChange;
    UserData::SetSpeedSetting(SpeedSetting::fast);
    UserData::SetOriginalRange("1_Open_2", "newer");

    Storage::CopyEnded(third, SaveProblem::BrowserFull);
    // CopyEnded only notes the answer; the values change in TakeAnswers.
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_1"), "refused") << "it goes back once the answers are taken";
    Preferences::TakeAnswers();
    const char* const putBack =
        R"({"OriginalRange_1_Open_1":"kept","OriginalRange_1_Open_2":"newer","SpeedSetting":"Fast"})";
    EXPECT_EQ(ReadFile("Preferences.json"), putBack);
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_1"), "kept");
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_2"), "newer") << "its latest save is not yet answered";
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_3"), "");

    // The put back reaches the folder in the next copy, which answers for the newer range too.
    Storage::CopyEnded(Headless::latestChange, SaveProblem::None);
    Preferences::TakeAnswers();
    EXPECT_EQ(ReadFile("Preferences.json"), putBack);
    // By now "newer" has been answered for, so this refusal returns to it. Before that answer
    // nothing had been kept for this key.
    UserData::SetOriginalRange("1_Open_2", "refused");
    Storage::CopyEnded(Headless::latestChange, SaveProblem::BrowserRefuses);
    Preferences::TakeAnswers();
    EXPECT_EQ(ReadFile("Preferences.json"), putBack);
    EXPECT_EQ(UserData::GetOriginalRange("1_Open_2"), "newer");
    // It was written again, and the copy that holds it ends the failure.
    Storage::CopyEnded(Headless::latestChange, SaveProblem::None);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
}

// The list that waits for one log names the next session too, and must not reach the disk before its log.
TEST_F(UserDataTest, TheSessionListNeverReachesTheDiskBeforeALogThatItNames) {
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(UserData::SaveLogData("1", "a", headsUp));
        EXPECT_FALSE(UserData::SaveLogData("2", std::string(400, 'b'), headsUp));
    }
    {
        // The first log takes 3 characters and the list of two sessions 187, so both would fit in
        // 300, but the second log needs 402. The list therefore stays back because of the log it
        // names, not for lack of room.
        const FullDisk roomForTheFirstLogAndTheList(300);
        Storage::PassTime(Storage::retrySeconds);
    }
    EXPECT_THAT(FileNames(), ElementsAre("Log_1.txt"));
    Storage::SaveWaiting();
    EXPECT_THAT(FileNames(), ElementsAre("Log_1.txt", "Log_2.txt", "SessionList.txt"));
    TakeErrors();
}

// A browser that keeps no data holds the folder for the run, and the run lists its own sessions and hands.
TEST_F(UserDataTest, WithoutStorageARunListsItsOwnSessionsAndHands) {
    Headless::keepsNothing = true;
    UserData::Initialize();
    // False means that the hand was not kept, not that it was lost for this run: the list and the
    // log below still show it.
    EXPECT_FALSE(UserData::SaveLogData("1", "hand\n", headsUp));
    EXPECT_FALSE(UserData::SaveLogData("1", "next\n", headsUp));
    EXPECT_THAT(UserData::SessionList, ElementsAre(Pair("1", headsUp)));
    EXPECT_EQ(UserData::LoadLogString("1"), "hand\n\n\nnext\n\n\n");
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::BrowserRefuses);
}

TEST_F(UserDataTest, TrophiesAndDrillLogsOutliveARestart) {
    UserData::Initialize();
    UserData::SetTrophyLevel_PreFlopTraining(6, 3, "AI", 1);
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 2, 4, "AI", 4);
    // Sets the first level again after another key was added, to show that it is replaced in its
    // place and not appended.
    UserData::SetTrophyLevel_PreFlopTraining(6, 3, "AI", 2);
    UserData::SaveSessionLog_PreFlopTraining("AI", "opening");
    UserData::SaveSessionLog_PreFlop3BetTraining("Original1", "three-bet");
    EXPECT_EQ(ReadFile("trophyData.txt"), R"({"PreFlopTraining_6_3_AI":2,"PreFlop3BetTraining_6_2_4_AI":4})");
    EXPECT_EQ(ReadFile("SessionLog_PreFlopTraining_AI.txt"), "opening");
    EXPECT_EQ(ReadFile("SessionLog_PreFlop3BetTraining_Original1.txt"), "three-bet");

    Restart();
    EXPECT_EQ(UserData::GetTrophyLevel_PreFlopTraining(6, 3, "AI"), 2);
    EXPECT_EQ(UserData::GetTrophyLevel_PreFlop3BetTraining(6, 2, 4, "AI"), 4);
    EXPECT_EQ(UserData::GetSessionLog_PreFlopTraining("AI"), "opening");
    EXPECT_EQ(UserData::GetSessionLog_PreFlop3BetTraining("Original1"), "three-bet");
}

TEST_F(UserDataTest, SessionKeepsItsLatestFiguresAndAllItsHands) {
    UserData::Initialize();
    // These figures differ from headsUp, and fixHand is filled, so anything left over from the
    // first save would show. The entry is replaced whole, while the log grows.
    EXPECT_TRUE(UserData::SaveLogData("17", "first\n", {.playerCount = 6, .fixHand = "AKs", .BB = 10}));
    EXPECT_TRUE(UserData::SaveLogData("17", "second\n", headsUp));
    EXPECT_EQ(ReadFile("SessionList.txt"), R"({"17":)" + headsUpJson + "}");
    EXPECT_EQ(ReadFile("Log_17.txt"), "first\n\n\nsecond\n\n\n");
    Restart();
    EXPECT_THAT(UserData::SessionList, ElementsAre(Pair("17", headsUp)));
}

TEST_F(UserDataTest, SessionIsListedOnlyAsOfTheHandsThatItsLogHolds) {
    UserData::Initialize();
    EXPECT_TRUE(UserData::SaveLogData("1", "first\n", headsUp));
    for (const char* log : {"Log_1.txt", "Log_2.txt"}) {
        // A directory under the log's name makes writing that file fail while the rest of the
        // folder stays writable. The first log has to be removed before its name can be reused;
        // for the second, remove finds nothing and does no harm.
        std::filesystem::remove(dataFolder / log);
        std::filesystem::create_directory(dataFolder / log);
    }
    EXPECT_FALSE(UserData::SaveLogData("1", "second\n", {.playerCount = 6, .BB = 10}));
    EXPECT_FALSE(UserData::SaveLogData("2", "hand\n", headsUp));
    // All the errors name a log, so the session list was not what failed.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr("Log_"))));
    EXPECT_EQ(ReadFile("SessionList.txt"), R"({"1":)" + headsUpJson + "}");
    EXPECT_THAT(UserData::SessionList, ElementsAre(Pair("1", headsUp)));
}

TEST_F(UserDataTest, HandLogIsCutAtItsHeaders) {
    const std::string first = HandText("20:30:59", "[As Kd]"), second = HandText("21:05:00", "[7c 2h]");
    const std::string odd = "Hold'em No Limit without a dash\nnot Dealt to Hero [2c 2d]\n";
    const std::string cut = "Hold'em No Limit - 20";
    // Covers text before the first header, a header without a dash, a "Dealt to Hero" that does
    // not begin its line, and a last line cut short.
    WriteFile("Log_1.txt", "stray\n" + first + "\n\n" + odd + second + "\n\n" + cut);
    EXPECT_THAT(
        UserData::LoadLog("1"),
        ElementsAre(HandRecord{"", "", "stray\n"}, HandRecord{" 2026/04/01 20:30", "[As Kd]", first + "\n\n"},
                    HandRecord{"Hold'em No Limit ", "", odd},
                    HandRecord{" 2026/04/01 21:05", "[7c 2h]", second + "\n\n"},
                    HandRecord{" 20", "", cut + "\n"}));

    UserData::SaveLogData("2", first, headsUp);
    // The saved log ends in three newlines and the record in four, because the empty piece after
    // the last newline counts as a line too. For the same reason a log that does not exist gives
    // one record holding "\n".
    EXPECT_THAT(UserData::LoadLog("2"),
                ElementsAre(HandRecord{" 2026/04/01 20:30", "[As Kd]", first + "\n\n\n"}));
    EXPECT_THAT(UserData::LoadLog("3"), ElementsAre(HandRecord{"", "", "\n"}));
}

TEST_F(UserDataTest, ADamagedSessionIsEmptiedAndKeptAside) {
    // Builds session 2 with one piece of its JSON exchanged. The piece must occur in headsUpJson,
    // or replace throws; only its first occurrence changes.
    const auto with = [](const std::string& from, const std::string& to) {
        return R"("2":)" + std::string(headsUpJson).replace(headsUpJson.find(from), from.size(), to);
    };
    int copies = 0;
    // In turn: a bad id, an array in place of the object, a missing key, a number without quotes,
    // and text where a number belongs.
    for (const std::string& bad : {R"("../2":)" + headsUpJson, std::string(R"("2":[])"), with("BB", "SB"),
                                   with(R"("10")", "10"), with("-35", "much")}) {
        SCOPED_TRACE(bad);
        const std::string text = R"({"1":)" + headsUpJson + "," + bad + R"(,"3":)" + headsUpJson + "}";
        WriteFile("SessionList.txt", text);
        Restart();
        std::vector<std::pair<std::string, SessionEntry>> expected = {
            {"1", headsUp}, {"2", {}}, {"3", headsUp}};
        // With a bad id there is no session to keep, so the entry goes. In the other cases the
        // session stays listed with default figures, and its neighbours are untouched.
        if (bad.starts_with(R"("../2")")) expected.erase(expected.begin() + 1);
        EXPECT_THAT(UserData::SessionList, ElementsAreArray(expected));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("SessionList.txt")));
        // The copies are numbered from 1 to 5 over the loop, so a later one does not overwrite an
        // earlier one.
        EXPECT_EQ(ReadFile("SessionList.txt.damaged" + std::to_string(++copies)), text);
    }
}

TEST_F(UserDataTest, DamagedTrophyFileKeepsItsSoundLevels) {
    // Only whole numbers survive: "b" is a string, "c" a fraction, and "e" is cut off before its
    // value. Levels 1 and 4 remain, and the new trophy joins them.
    const std::string damaged = R"({"a":1,"b":"2","c":2.5,"d":4,"e)";
    WriteFile("trophyData.txt", damaged);
    UserData::Initialize();
    UserData::SetTrophyLevel_PreFlopTraining(2, 1, "AI", 3);
    EXPECT_EQ(ReadFile("trophyData.txt"), R"({"a":1,"d":4,"PreFlopTraining_2_1_AI":3})");
    EXPECT_EQ(ReadFile("trophyData.txt.damaged1"), damaged);
}

TEST_F(UserDataTest, UnreadableFilesAreNeverReplaced) {
    const auto names = {"Preferences.json", "SessionList.txt", "trophyData.txt", "Log_1.txt"};
    // Each link points to itself, so opening it fails although the name exists. That differs from
    // a missing file, which the store may simply create.
    for (const char* name : names) std::filesystem::create_symlink(name, dataFolder / name);
    UserData::Initialize();
    EXPECT_FALSE(UserData::SetTrophyLevel_PreFlopTraining(2, 1, "AI", 3));
    EXPECT_FALSE(UserData::SaveLogData("1", "hand\n", headsUp));
    const std::vector<std::string> errors = TakeErrors();
    for (const char* name : names) {
        // Still being a link proves that no new file was moved into its place, which would have
        // replaced the link itself.
        EXPECT_TRUE(std::filesystem::is_symlink(dataFolder / name)) << name;
        EXPECT_THAT(errors, Contains(HasSubstr(name)));
    }
}

TEST_F(UserDataTest, IdsAndRangeSourcesCannotSteerAPath) {
    // With this directory present, a source pasted unchecked into the file name would give a path
    // that resolves. Without it the write would fail anyway and the test would show nothing.
    std::filesystem::create_directory(dataFolder / "SessionLog_PreFlopTraining_");
    // The file exists, so the empty result below comes from refusing the id and not from finding
    // no log.
    WriteFile("Log_x.txt", "not a session");
    EXPECT_FALSE(UserData::SaveSessionLog_PreFlopTraining("/../escaped", "text"));
    EXPECT_FALSE(UserData::SaveLogData("x", "hand\n", headsUp));
    EXPECT_EQ(UserData::LoadLogString("x"), "");
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    // The two names are the directory and the log made above, so none of the refused calls left a
    // file.
    EXPECT_THAT(FileNames(), SizeIs(2));
    EXPECT_THAT(UserData::SessionList, IsEmpty());
}

}  // namespace
