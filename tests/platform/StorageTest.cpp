/*
 * Checks that saved data survives whatever can go wrong: a full disk, a killed process, locked
 * folders, damaged text, and links or pipes in a file's place. A write that fails waits in a
 * queue, and PassTime tries it again after retrySeconds, so the tests move time on themselves.
 * FullDisk limits what can be written for as long as it lives, hence the inner blocks. Preferences
 * and SavedJson sit on top of Storage and are tested through the files they leave. Most tests also
 * take the log messages, to compare them or to clear those they expect.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <functional>

#include "platform/Preferences.h"
#include "platform/SaveStatus.h"
#include "platform/SavedJson.h"
#include "platform/Storage.h"
#include "platform/headless/Headless.h"
#include "support/DataTest.h"
#include "support/FilePermissions.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

using StorageTest = DataTest;
using SavedJsonTest = DataTest;
using PreferencesTest = DataTest;

TEST_F(StorageTest, ReplacesWholeFilesAndLeavesNothingElse) {
    EXPECT_EQ(Storage::Read("a.txt"), std::nullopt);
    // Holds a zero byte and text beyond ASCII. The contents get shorter from turn to turn, so
    // bytes left over from a longer one would show; the empty one must read as empty, not as
    // missing.
    const std::string large = std::string(100'000, 'x') + '\0' + "終";
    for (const std::string& bytes : {large, std::string("short"), std::string()}) {
        EXPECT_TRUE(Storage::Write("a.txt", bytes));
        EXPECT_EQ(Storage::Read("a.txt"), bytes);
    }
    EXPECT_THAT(FileNames(), ElementsAre("a.txt"));
}

TEST_F(StorageTest, FullDiskIsReportedAndKeepsTheOldFile) {
    WriteFile("a.txt", "old bytes");
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(Storage::Write("a.txt", "new bytes"));
    }
    // The message names the file and the system's own reason.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("a.txt"), HasSubstr(std::strerror(EFBIG)))));
    EXPECT_EQ(ReadFile("a.txt"), "old bytes");
    EXPECT_THAT(FileNames(), ElementsAre("a.txt"));
}

// On a disk with room for a few bytes: a log does not fit, the list that names it would. Each hand writes the
// log, then the list.
TEST_F(StorageTest, AFileThatFailedWaitsWithItsNewestContentAndNoLaterOneOvertakesIt) {
    std::string log;
    {
        // Four bytes are enough for the list's content, "log", but not for the first hand's 7
        // bytes. So the list fails only because it must not overtake the log that names it.
        const FullDisk nearlyFull(4);
        for (const char* hand : {"hand 1\n", "hand 2\n", "hand 3\n"}) {
            // Second by second, as in the game, so that the files are tried again several times
            // between the hands.
            for (int second = 0; second < 20; ++second) Storage::PassTime(1);
            EXPECT_FALSE(Storage::Write("log.txt", log += hand));
            EXPECT_FALSE(Storage::Write("list.txt", "log"));
            // Reading gives the content that waits, although nothing has reached the disk.
            EXPECT_EQ(Storage::Read("log.txt"), log);
        }
        EXPECT_EQ(SaveStatus::Current(), SaveProblem::DiskFull);
    }
    EXPECT_THAT(FileNames(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("log.txt"))) << "once, however often it is tried";

    Storage::PassTime(Storage::retrySeconds / 2);
    EXPECT_THAT(FileNames(), IsEmpty()) << "not tried again at once";
    Storage::PassTime(Storage::retrySeconds / 2);
    EXPECT_EQ(ReadFile("log.txt"), log);
    EXPECT_EQ(ReadFile("list.txt"), "log");
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
    // One message says that the file which had failed is saved after all.
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("log.txt")));
}

// Content that cannot be kept is dropped, and what waited before under the name waits on in its own turn,
// even after files before it have been saved meanwhile: no file that began to wait later goes first.
TEST_F(StorageTest, WhatWaitedBeforeContentThatWasDroppedKeepsItsTurn) {
    {
        const FullDisk full(0);
        for (const char* name : {"first", "middle", "last"}) Storage::Write(name, name);
    }
    {
        // Room for "first" with 5 letters and for "last" with 4, but not for "middle" with 6. So
        // "last" could be saved and has to wait for its turn.
        const FullDisk roomForFive(5);
        EXPECT_FALSE(Storage::WriteOrDrop("middle", "newer and longer"));
        // The attempt for the newer content began with the files in front, so "first" is saved by
        // now.
        EXPECT_EQ(ReadFile("first"), "first");
        // The newer content is dropped, and the older one is back in the queue.
        EXPECT_EQ(Storage::Read("middle"), "middle");
        Storage::PassTime(Storage::retrySeconds);
        EXPECT_THAT(FileNames(), ElementsAre("first")) << "the last file went before the middle one";
    }
    Storage::PassTime(Storage::retrySeconds);
    EXPECT_EQ(ReadFile("middle"), "middle");
    EXPECT_EQ(ReadFile("last"), "last");
    TakeErrors();
    TakeInfos();
}

// Content that is dropped leaves the file that waited before it waiting for the same reason, which is no
// news.
TEST_F(StorageTest, ADroppedSaveOfTheOneFileThatWaitsKeepsItsReason) {
    std::vector<std::pair<SaveProblem, bool>> told;
    SaveStatus::Listen([&](SaveProblem problem, bool isNews) { told.emplace_back(problem, isNews); });
    {
        const FullDisk full(0);
        EXPECT_FALSE(Storage::Write("a", "waits"));
        // Fails like the write before it, but only the newer content goes; the listener must not
        // hear of a moment without a problem.
        EXPECT_FALSE(Storage::WriteOrDrop("a", "newer"));
        EXPECT_TRUE(Storage::IsWaiting("a"));
        Storage::PassTime(Storage::retrySeconds);
    }
    SaveStatus::Listen({});
    EXPECT_THAT(told, ElementsAre(Pair(SaveProblem::None, false), Pair(SaveProblem::DiskFull, true)));
    TakeErrors();
}

// A copy of the folder before an Open that is answered only after it is no word on the folder opened now.
TEST_F(StorageTest, ALateAnswerOnACopyOfTheFolderBeforeIsNotTakenForThisOnes) {
    // The backend now answers through CopyEnded, which the test calls itself.
    Headless::copiesLater = true;
    EXPECT_TRUE(Storage::Write("a", "x"));
    const int before = Headless::latestChange;
    // The same folder, yet opening it starts anew, so the number taken before no longer counts.
    Storage::Open(dataFolder);
    Storage::CopyEnded(before, SaveProblem::BrowserFull);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
    // The number 0 belongs to no copy, so it is not taken for a late answer.
    Storage::CopyEnded(0, SaveProblem::BrowserRefuses);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::BrowserRefuses) << "the backend itself could not begin";
}

// As the browser's copies are made: what it failed to keep is asked for again every few seconds, one copy at
// a time, until a copy holds it, even if nothing else changes meanwhile.
TEST_F(StorageTest, WhatTheBackendFailedToKeepIsCopiedAgainBySelfUntilACopyHoldsIt) {
    Headless::copiesLater = true;
    EXPECT_TRUE(Storage::Write("a.txt", "bytes"));
    Storage::CopyEnded(Headless::latestChange, SaveProblem::BrowserFull);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::BrowserFull);
    const int failed = Headless::latestChange;
    Storage::PassTime(Storage::retrySeconds / 2);
    EXPECT_EQ(Headless::latestChange, failed) << "not at once";
    Storage::PassTime(Storage::retrySeconds / 2);
    // Two halves of the waiting time have passed since the failure, so one new copy has begun.
    EXPECT_EQ(Headless::latestChange, failed + 1);
    // Three more waiting times start nothing, since the copy under way has not been answered.
    Storage::PassTime(3 * Storage::retrySeconds);
    EXPECT_EQ(Headless::latestChange, failed + 1) << "while that copy is under way";

    Storage::CopyEnded(Headless::latestChange, SaveProblem::BrowserFull);
    Storage::PassTime(Storage::retrySeconds);
    EXPECT_EQ(Headless::latestChange, failed + 2);
    Storage::CopyEnded(Headless::latestChange, SaveProblem::None);
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None);
    Storage::PassTime(3 * Storage::retrySeconds);
    EXPECT_EQ(Headless::latestChange, failed + 2) << "nothing more to copy";

    // A backend that keeps nothing at all is not asked again for nothing.
    Headless::keepsNothing = true;
    EXPECT_FALSE(Storage::Write("a.txt", "more"));
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::BrowserRefuses);
    Storage::PassTime(3 * Storage::retrySeconds);
    // The one further copy is the one that the write itself asked for; no retry followed it.
    EXPECT_EQ(Headless::latestChange, failed + 3);
}

// A folder that could not be opened at the start holds files that the game took defaults for, so nothing
// replaces them once it can be opened: one that was locked, or one that appears, as a disk put in.
TEST_F(StorageTest, AFolderThatCouldNotBeOpenedAtTheStartIsNeverWrittenTo) {
    // Root may pass over file permissions, and then nothing below would be locked.
    ObeyFilePermissions();
    const fs::path outer = dataFolder / "outer", data = outer / "data";
    const std::pair<const char*, std::function<void(bool)>> folders[] = {
        {"locked",
         [&](bool isLocked) {
             fs::create_directories(data);
             fs::permissions(data, isLocked ? fs::perms::none : fs::perms::owner_all);
         }},
        {"missing",
         [&](bool isMissing) {
             fs::create_directories(outer);
             // Without the right to write in the outer folder the data folder can't be made. When
             // unlocking, the right has to come back before the folder is created.
             fs::permissions(
                 outer, isMissing ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
             if (!isMissing) fs::create_directories(data);
         }},
    };
    for (const auto& [kind, lock] : folders) {
        SCOPED_TRACE(kind);
        fs::remove_all(outer);
        lock(true);
        Storage::Open(data);
        EXPECT_EQ(Storage::Read("a.txt"), std::nullopt);
        EXPECT_FALSE(Storage::Write("a.txt", "default"));
        EXPECT_NE(SaveStatus::Current(), SaveProblem::None);

        lock(false);
        // Stands for the player's own file, which was there all along but could not be seen.
        WriteFile("outer/data/a.txt", "precious");
        Storage::PassTime(Storage::retrySeconds);
        // Even another name is refused after the folder has become usable, and the default that
        // failed earlier is not saved late.
        EXPECT_FALSE(Storage::Write("b.txt", "new"));
        EXPECT_EQ(ReadFile("outer/data/a.txt"), "precious");
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << "nothing but the player's file";
        TakeErrors();
    }
}

// A range that fails is dropped, and a setting that waited before it waits on, in its place.
TEST_F(PreferencesTest, WhatFailsToBeKeptLeavesWhatWaitedAsItWas) {
    {
        const FullDisk fullDisk;
        // Preferences share one file, so the failed setting leaves that file waiting in front of
        // the log.
        EXPECT_FALSE(Preferences::SetString("speed", "Fast"));
        EXPECT_FALSE(Storage::Write("log.txt", "hand"));
        // This would replace the waiting preferences with a text that holds both settings. As it
        // can't be saved, the range goes, and the text with the speed alone waits on before the
        // log.
        EXPECT_FALSE(Preferences::SetStringOrKeepOld("range", "new"));
    }
    EXPECT_EQ(Preferences::GetString("range"), "");
    Storage::SaveWaiting();
    EXPECT_THAT(FileNames(), ElementsAre("Preferences.json", "log.txt"));
    EXPECT_EQ(ReadFile("Preferences.json"), R"({"speed":"Fast"})");
    TakeErrors();
}

TEST_F(StorageTest, ProcessKilledWhileWritingKeepsTheOldFileAndTheNextStartClearsUp) {
    WriteFile("a.txt", "old bytes");
    const auto dieHalfWay = [] {
        const FullDisk fullDisk;
        // The system sends this signal when a write passes the size limit. The handler kills the
        // process right there, with the temporary file half written and no chance to clear up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Storage::Write("a.txt", "new bytes");
    };
    // The function runs in a process of its own, so the test itself lives on and looks at what was
    // left.
    EXPECT_EXIT(dieHalfWay(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile("a.txt"), "old bytes");
    std::vector<std::string> names = FileNames();
    std::erase(names, "a.txt");
    ASSERT_THAT(names, SizeIs(1)) << "the save left no temporary file";
    const std::string leftOver = names[0];

    // Only a file of just that kind of name is the game's own, and a link is not even removed.
    const auto twin = [&](char letter) {
        std::string name = leftOver;
        name.back() = name.back() == letter ? letter + 1 : letter;
        return name;
    };
    fs::create_symlink("a.txt", dataFolder / twin('0'));
    fs::create_directory(dataFolder / twin('2'));
    // One name is a character too long and the other one too short, so neither is the game's own.
    for (const std::string& name : {leftOver + "0", leftOver.substr(1)}) WriteFile(name, "the player's");
    const auto kept = UnorderedElementsAre("a.txt", twin('0'), twin('2'), leftOver + "0", leftOver.substr(1));
    // Opening the folder removes the left-over file and nothing else.
    Storage::Open(dataFolder);
    EXPECT_THAT(FileNames(), kept);
    EXPECT_TRUE(Storage::Write("a.txt", "later"));
    EXPECT_THAT(FileNames(), kept);
}

TEST_F(StorageTest, FolderThatCannotBeMadeFailsEveryWriteAndOneThatIsALinkIsFollowed) {
    WriteFile("file", "");
    // The path leads through a plain file, so no folder can be made there. Opening and writing
    // each report an error.
    Storage::Open(dataFolder / "file" / "data");
    EXPECT_FALSE(Storage::Write("a.txt", "bytes"));
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::FolderReadOnly);
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    // The player may keep the data elsewhere.
    fs::create_directory(dataFolder / "elsewhere");
    fs::create_symlink("elsewhere", dataFolder / "link");
    Storage::Open(dataFolder / "link");
    EXPECT_TRUE(Storage::Write("a.txt", "bytes"));
    EXPECT_EQ(ReadFile("elsewhere/a.txt"), "bytes");
}

// A data folder that others may write to, with things planted where the game keeps files.
TEST_F(StorageTest, WhatStandsInAFilesPlaceIsNeitherFollowedNorReplaced) {
    const fs::path secret = dataFolder / "secret", data = dataFolder / "data";
    WriteFile("secret", "private key");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    // Each of these planters puts something other than a plain file at the path it is given. The
    // pipe also shows that reading doesn't hang, since opening a pipe can wait for a writer for
    // ever.
    const std::pair<const char*, std::function<void(const fs::path&)>> intruders[] = {
        {"a link to a private file", [&](const fs::path& at) { fs::create_symlink(secret, at); }},
        {"a link to nothing", [&](const fs::path& at) { fs::create_symlink(dataFolder / "new", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    };
    // The places are a file to read, one to write, the first name for a damaged copy and a likely
    // name for a temporary file.
    const auto places = {"read.txt", "written.txt", "kept.txt.damaged1", "saved.txt.tmp"};
    for (const auto& [kind, plant] : intruders) {
        SCOPED_TRACE(kind);
        fs::remove_all(data);
        Storage::Open(data);
        for (const char* name : places) plant(data / name);
        const fs::file_type planted = fs::symlink_status(data / "read.txt").type();
        WriteFile("data/kept.txt", "damaged");

        EXPECT_EQ(Storage::Read("read.txt"), std::nullopt);
        Storage::KeepDamaged("read.txt");
        // Both refused writes report an error, as the read did, which makes three.
        EXPECT_FALSE(Storage::Write("read.txt", "new"));
        EXPECT_FALSE(Storage::Write("written.txt", "new"));
        // The first name for the copy is taken, so the copy goes to the second.
        Storage::KeepDamaged("kept.txt");
        // The planted temporary name is passed over, and the save still succeeds.
        EXPECT_TRUE(Storage::Write("saved.txt", "new"));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("read.txt"), HasSubstr("read.txt"), HasSubstr("written.txt")));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("read.txt"), HasSubstr("kept.txt")));

        for (const char* name : places) EXPECT_EQ(fs::symlink_status(data / name).type(), planted) << name;
        EXPECT_EQ(ReadFile("data/kept.txt.damaged2"), "damaged");
        EXPECT_EQ(ReadFile("data/saved.txt"), "new");
        // No file "new" has appeared, so the link to nothing was not followed when writing.
        EXPECT_THAT(FileNames(), ElementsAre("data", "secret"));
        EXPECT_EQ(ReadFile("secret"), "private key");
        // Four planted things, the damaged file, its copy and the saved file make seven.
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 7);
    }
}

TEST_F(StorageTest, OnlyThePlayerCanReadWhatTheGameMakes) {
    // Without a mask the system takes no rights away, so the rights found below are those the game
    // asked for. The old mask comes back before the checks, since it holds for the whole process.
    const mode_t oldMask = umask(0);
    const fs::path outer = dataFolder / "new", data = outer / "data";
    Storage::Open(data);
    EXPECT_TRUE(Storage::Write("a.txt", "bytes"));
    WriteFile("new/data/b.txt", "damaged");
    Storage::KeepDamaged("b.txt");
    TakeWarnings();
    umask(oldMask);
    for (const fs::path& folder : {outer, data})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    for (const char* name : {"a.txt", "b.txt.damaged1"}) {
        EXPECT_EQ(fs::status(data / name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
}

TEST_F(StorageTest, UnreadableFileIsNotReplacedUntilItHasBeenRead) {
    // A link to itself stops even root.
    fs::create_symlink("a.txt", dataFolder / "a.txt");
    EXPECT_EQ(Storage::Read("a.txt"), std::nullopt);
    fs::remove(dataFolder / "a.txt");
    WriteFile("a.txt", "precious");

    // A good file stands there by now, but the game last failed to read it and may hold defaults,
    // so the write is refused until a read succeeds.
    EXPECT_FALSE(Storage::Write("a.txt", "default"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a.txt"), HasSubstr("a.txt")));
    EXPECT_EQ(Storage::Read("a.txt"), "precious");
    EXPECT_TRUE(Storage::Write("a.txt", "precious and more"));
}

TEST_F(StorageTest, NoNameLeadsOutOfTheFolder) {
    WriteFile("secret", "outside");
    Storage::Open(dataFolder / "inner");
    // The folder has to exist, or the second name would fail for that reason and not because it
    // leads outside.
    fs::create_directory(dataFolder / "inner" / "sub");
    for (const std::string name : {"../secret", "sub/../../secret", "..", ""}) {
        EXPECT_EQ(Storage::Read(name), std::nullopt) << name;
        EXPECT_FALSE(Storage::Write(name, "changed")) << name;
        // One error for the read and one for the write.
        EXPECT_THAT(TakeErrors(), SizeIs(2));
    }
    EXPECT_EQ(ReadFile("secret"), "outside");
    EXPECT_EQ(SaveStatus::Current(), SaveProblem::None) << "no saved file was refused";
}

TEST_F(StorageTest, EachDamageIsKeptAsideOnce) {
    // The second turn finds the same bytes as the copy already kept, so it warns but makes no
    // other copy.
    for (const char* bytes : {"first", "first", "second"}) {
        WriteFile("a.txt", bytes);
        Storage::KeepDamaged("a.txt");
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("a.txt")));
    }
    EXPECT_THAT(FileNames(), ElementsAre("a.txt", "a.txt.damaged1", "a.txt.damaged2"));
    EXPECT_EQ(ReadFile("a.txt.damaged1"), "first");
    EXPECT_EQ(ReadFile("a.txt.damaged2"), "second");
}

TEST_F(StorageTest, DamagedFileIsNotReplacedBeforeItsCopyExists) {
    WriteFile("a.txt", "damaged");
    {
        const FullDisk roomOnlyForTheNewText;
        Storage::KeepDamaged("a.txt");
        // The copy of the damaged bytes could not be made, so the file must stay as it is, however
        // short the new text.
        EXPECT_FALSE(Storage::Write("a.txt", "{}"));
    }
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_TRUE(Storage::Write("a.txt", "{}"));
    // The write that succeeded came with the copy that was still owed.
    EXPECT_EQ(ReadFile("a.txt.damaged1"), "damaged");
}

TEST_F(SavedJsonTest, KeepsWhatCanBeMadeOutOfADamagedText) {
    // Each text stands beside what is kept of it. A string counts once its closing quote is there,
    // but 12 at the cut may be the start of a longer number and is dropped. A bad value costs its
    // own key and the reading goes on behind it, as it does behind a value nested 50,000 deep.
    const std::pair<std::string, std::string> cases[] = {
        {"", "{}"},
        {"[1,2]", "{}"},
        {"\xff\x01}],,{", "{}"},
        {R"({"a":1,"b":"x)", R"({"a":1})"},
        {R"({"a":1,"b":"x")", R"({"a":1,"b":"x"})"},
        {R"({"a":1,"b":12)", R"({"a":1})"},
        {R"({"a":{"b":["x","y","z)", R"({"a":{"b":["x","y"]}})"},
        {R"({"a":{"b":["x"],"c":)", R"({"a":{"b":["x"]}})"},
        {R"({"a":"\"},[","b":?,"c":[3]})", R"({"a":"\"},[","c":[3]})"},
        {std::string(R"({"a":1})") + '\0', R"({"a":1})"},
        {R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + R"(,"b":2})", R"({"b":2})"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        Json kept = Json::object();
        SavedJson::ReadMembers("a.txt", text, [&](const std::string& key, const Json& value) {
            kept[key] = value;
            return true;
        });
        EXPECT_EQ(WriteJson(kept), expected);
        EXPECT_THAT(TakeWarnings(), SizeIs(1));
    }
}

TEST_F(PreferencesTest, ValuesOutliveARestartAndKeepTheirKind) {
    Preferences::SetString("text", "\"日本語\"\n");
    Preferences::SetInt("number", -7);
    // Opening the folder again stands for a restart: the values now have to come from the file.
    Storage::Open(dataFolder);
    EXPECT_EQ(Preferences::GetString("text"), "\"日本語\"\n");
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    // A value of the other kind gives the default and is no damage, so there is no warning.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("number", "none"), "none");
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    Storage::Open(dataFolder / "another");
    // Nothing is carried over from the folder before.
    EXPECT_EQ(Preferences::GetInt("number"), 0);
}

TEST_F(PreferencesTest, DamageCostsOnlyTheEntriesThatItHit) {
    // Three entries are lost: the list is neither text nor number, 4294967297 is 2^32 + 1 and does
    // not fit a 32-bit int, and the last text is cut off. The whole damaged text is kept aside
    // before the file is replaced.
    const std::string damaged = R"({"a":"x","list":[],"huge":4294967297,"b":2,"cut":"of)";
    WriteFile("Preferences.json", damaged);
    EXPECT_TRUE(Preferences::SetInt("c", 3));
    EXPECT_EQ(ReadFile("Preferences.json"), R"({"a":"x","b":2,"c":3})");
    EXPECT_EQ(ReadFile("Preferences.json.damaged1"), damaged);
}

// Enough keys for them to be indexed as they are read. build/desktop/bench times many more.
TEST_F(PreferencesTest, ManyKeysLoadAndKeepTheirOrder) {
    constexpr int keyCount = 1'000;
    std::string saved = "{";
    // Counts down from k999 to k0, so the order in the file is not the sorted one.
    for (int key = keyCount; key-- > 0;) saved += fmt::format(R"("k{}":{},)", key, key);
    // A key given twice takes its last value but keeps its first place, so "again" is written
    // between k8 and k6.
    saved += R"("k7":"again"})";
    WriteFile("Preferences.json", saved);
    EXPECT_EQ(Preferences::GetInt("k0", -1), 0);
    EXPECT_EQ(Preferences::GetString("k7"), "again");
    EXPECT_TRUE(Preferences::SetInt("new", 1));
    const std::string written = ReadFile("Preferences.json");
    EXPECT_THAT(written, StartsWith(fmt::format(R"({{"k{}":{},)", keyCount - 1, keyCount - 1)));
    EXPECT_THAT(written, HasSubstr(R"("k8":8,"k7":"again","k6":6,)"));
    EXPECT_THAT(written, EndsWith(R"("k0":0,"new":1})"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
