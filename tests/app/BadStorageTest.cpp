// Every screen, over a data folder that is damaged, full or locked.
#include "driver/DrillSteps.h"
#include "driver/RingSteps.h"
#include "platform/Storage.h"
#include "screens/rangeeditor/EditorTest.h"
#include "support/Damage.h"
#include "support/FilePermissions.h"
#include "support/FullDisk.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

// The key also names the copy that is kept of a damaged range: "OriginalRange_1_Open_1.damaged1".
const std::string rangeKey = "1_Open_1";
const std::string soundRange = R"({"baseAction":{"AA":"R","KK":"C"},"raisePercent":{"QQ":"50"}})";

// The constructor plays through the whole app on a sound folder, so each test starts with a full
// set of files and has their bytes in `sound` to compare with.
class BadStorage : public EditorTest {
protected:
    using Files = std::map<std::string, std::string>;

    // Leaves a file of every kind.
    BadStorage() {
        UserData::SetSpeedSetting(SpeedSetting::fast);
        UserData::SetOriginalRange(rangeKey, soundRange);
        LaunchIn(LocalizeSetting::english);
        // One answer per drill is far below the number a trophy needs, so a level is stored by
        // hand to have trophy data on disk.
        UserData::SetTrophyLevel_PreFlopTraining(6, 1, RangeSource::builtIn, 2);
        UseEveryScreen();
        // Taken last, after the screens have done their saving.
        sound = AllFiles();
    }

    Files AllFiles() const {
        Files files;
        for (const std::string& name : FileNames()) files[name] = ReadFile(name);
        return files;
    }

    // Files are removed first, because a ".damaged1" copy is not part of `sound` and would
    // otherwise survive into the next pass. The storage is then opened anew on the restored bytes,
    // and warnings raised so far are dropped.
    void RestoreFolder() {
        for (const std::string& name : FileNames()) fs::remove(dataFolder / name);
        for (const auto& [name, bytes] : sound) WriteFile(name, bytes);
        Storage::Open(dataFolder);
        TakeWarnings();
    }

    // Walks both drills, a ring game, the history, the settings and the range editor. The order
    // matters: each step taps a control of the screen that the step before has reached.
    void UseEveryScreen() {
        Drill({.position = 1});
        Drill({.isThreeBet = true, .position = 5, .opener = 1});
        RingSteps::Start(*this, 2, 1);
        RingSteps::PlayHands(*this, 1);
        Go("UI/Right/Button_Exit", Screens::title);
        Go("Top/ButtonHistory/ClickTarget", Screens::handHistory);
        Go("UI/Right/Button_Exit", Screens::title);
        Go("Top/Title_ButtonSetting", Screens::setting);
        Go("Range/Original1Button/ClickTarget", Screens::rangeEdit);
        Push("RangeSelect/OpenRange");
        Go("PositionSelect/BTN/ClickTarget", Screens::rangeMake);
        // Changes the custom range and saves it, which is why a later test can look for "72o" in
        // it.
        TapCell("72o");
        Push("Buttons/Save");
    }

    Files sound;

private:
    // Waits for the new screen before painting, so the next tap meets its controls.
    void Go(const std::string& control, const char* screen) {
        Tap(control);
        AwaitScreen(screen);
        App().Paint();
    }

    // Folds whatever the right answer is: these tests look at the files, not at the score.
    void Drill(const DrillSteps::Choice& choice) {
        DrillSteps::Start(*this, choice);
        DrillSteps::Answer(*this, Holdem::ActionType::Fold);
        Go("UI/Right/Button_Result", Screens::trainingResult);
        Go("UI/Right/Button_Exit/ClickTarget", Screens::title);
    }
};

class DamagedData : public BadStorage, public WithParamInterface<Damage> {};
INSTANTIATE_TEST_SUITE_P(When, DamagedData, ValuesIn(Damage::All()), PrintToStringParamName());

TEST_P(DamagedData, EachFileIsNamedInTheLogAndItsBytesAreKept) {
    // Pins the number of files, so that one which is no longer written cannot drop out of the
    // loops below unnoticed.
    ASSERT_THAT(sound, SizeIs(6));
    Files damaged;
    for (const auto& [name, bytes] : sound) damaged[name] = GetParam().apply(bytes);

    // A hand log is read only while the list of sessions names it.
    for (const bool isListDamaged : {false, true}) {
        // The first pass damages every file but the list, the second the list alone. Restoring in
        // between clears away what the first pass left.
        RestoreFolder();
        Files hit = damaged;
        // Drops the files that are not due in this pass: when isListDamaged is false the list
        // goes, when it is true all others go.
        std::erase_if(hit,
                      [&](const auto& file) { return (file.first == "SessionList.txt") != isListDamaged; });
        for (const auto& [name, bytes] : hit) WriteFile(name, bytes);
        Restart();
        UseEveryScreen();
        for (const auto& [name, bytes] : hit) {
            EXPECT_THAT(Warnings(), Contains(HasSubstr(name)));
            // A damaged hand log must stay unchanged under its own name. The other files are
            // looked for in a numbered copy, and the number is 1 because the folder was restored
            // before the pass.
            const std::string keptIn = name.starts_with("Log_") ? name : name + ".damaged1";
            EXPECT_THAT(AllFiles(), Contains(Pair(keptIn, bytes)));
        }
    }
}

TEST_P(DamagedData, ACustomRangeIsKeptBeforeTheEditorReplacesIt) {
    UserData::SetOriginalRange(rangeKey, GetParam().apply(soundRange));
    Restart();
    // Read back after the restart, so the kept copy is compared with the text that the app itself
    // was given.
    const std::string damaged = UserData::GetOriginalRange(rangeKey);
    UseEveryScreen();
    EXPECT_THAT(UserData::GetOriginalRange(rangeKey), HasSubstr("72o"));
    EXPECT_EQ(ReadFile("OriginalRange_" + rangeKey + ".damaged1"), damaged);
    // An empty one was never saved.
    EXPECT_THAT(Warnings(), Contains(HasSubstr(rangeKey)).Times(damaged.empty() ? 0 : 1));
}

TEST_F(BadStorage, ADrillOnADamagedRangeAsksWhatIsLeftOfIt) {
    // Well-formed JSON with one bad entry: KK has a number where a letter belongs, while AA still
    // reads. The drill must find a hand to ask, and the text must be kept as it was.
    const std::string damaged = R"({"baseAction":{"AA":"R","KK":7}})";
    UserData::SetOriginalRange(rangeKey, damaged);
    UserData::SetRangeSourceSetting(RangeSource::original1);
    Restart();
    DrillSteps::Start(*this, {.position = 1});
    DrillSteps::Answer(*this, Holdem::ActionType::Fold);
    EXPECT_EQ(ReadFile("OriginalRange_" + rangeKey + ".damaged1"), damaged);
}

TEST_F(BadStorage, AFullDiskIsReportedAndCostsNoSavedByte) {
    {
        // The disk is full only inside this block, so the checks below run after the object is
        // gone.
        const FullDisk fullDisk;
        Restart();
        UseEveryScreen();
    }
    // Each would pass on an empty list, so the errors must also not be empty. Any message other
    // than the one about saving fails the test.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("保存できません"))));
    // Comparing whole maps also rules out extra files, not just changed ones.
    EXPECT_EQ(AllFiles(), sound);
}

TEST_F(BadStorage, AnUnwritableFolderIsReportedAndCostsNoSavedByte) {
    // The superuser may write regardless of the permission bits, so the test needs a process that
    // is bound by them.
    ObeyFilePermissions();
    // Without this bit no file can be created, renamed or removed in the folder, while reading
    // still works.
    fs::permissions(dataFolder, fs::perms::owner_write, fs::perm_options::remove);
    Restart();
    UseEveryScreen();
    // Given back before the checks, so that the folder can be cleared away afterwards.
    fs::permissions(dataFolder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("保存できません"))));
    EXPECT_EQ(AllFiles(), sound);
}

}  // namespace
