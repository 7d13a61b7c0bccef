// From painting a range to being drilled on it, by taps alone.
#include "driver/DrillSteps.h"
#include "screens/rangeeditor/EditorTest.h"
#include "training/SessionLog.h"

using ActionType = Holdem::ActionType;

namespace {

// Joins the settings, the editor, the drills and their logs. The ranges are painted for custom set
// 2, and a key written by hand says which answers they should make right.
class CustomRangeRoad : public EditorTest {
protected:
    // The answers to the hands that are not folded.
    using Key = std::map<std::string, ActionType>;

    void OpenSettings() {
        Tap("Top/Title_ButtonSetting");
        AwaitScreen(Screens::setting);
    }

    // Starts on the settings screen. The picks are the buttons to push in turn, and the last one
    // has to lead into the editor.
    void OpenEditor(const std::vector<std::string>& picks) {
        Push("Range/Original2Button");
        AwaitScreen(Screens::rangeEdit);
        for (const std::string& pick : picks) Push(pick);
        AwaitScreen(Screens::rangeMake);
    }

    // Needs an unsaved change, without which the exit question would not appear. The hint is
    // closed at the end because it covers the settings.
    void SaveAndLeave() {
        Push("Button_Exit");
        Push("Popup_ExitConfirm/ButtonSave");
        AwaitScreen(Screens::setting);
        Push("Popup_CustomNotice/ButtonOK");
    }

    // Answers by the key until each of its hands has come up, and then once against it.
    // Returns the score that this deserves.
    Score Drill(const DrillSteps::Choice& choice, const Key& key) {
        DrillSteps::Start(*this, choice);
        Score deserved;
        // Each round is one right answer, with Fold for hands outside the key. The limit of 100
        // keeps a hand that never comes up from looping forever.
        for (Key awaited = key; !awaited.empty() && deserved.totalCount < 100; deserved.Add(true)) {
            const std::string hand = DrillSteps::AwaitQuestion(*this).hand;
            DrillSteps::Answer(*this, key.contains(hand) ? key.at(hand) : ActionType::Fold);
            awaited.erase(hand);
        }
        EXPECT_LT(deserved.totalCount, 100) << "a painted hand was never dealt";

        const auto played = key.find(DrillSteps::AwaitQuestion(*this).hand);
        // Picks an answer that is surely wrong: Fold for a hand to call, and Call for one to bet
        // or fold.
        const bool isCalled = played != key.end() && played->second == ActionType::Call;
        DrillSteps::Answer(*this, isCalled ? ActionType::Fold : ActionType::Call);
        deserved.Add(false);
        Tap("UI/Right/Button_Exit");
        AwaitScreen(Screens::title);
        return deserved;
    }
};

TEST_F(CustomRangeRoad, DrillsJudgeByThePaintedRangesAndLogToTheirSourceAlone) {
    LaunchIn("English");
    OpenSettings();
    // Hands that no sound book plays like this.
    OpenEditor({"RangeSelect/OpenRange", "PositionSelect/SB"});
    Swipe("82o", "62o");
    // 32o has no action of its own, only 40 percent, yet a bet with it must count as right.
    SetPercentage("32o", 40);
    SaveAndLeave();
    const Key opening = {{"82o", ActionType::Bet},
                         {"72o", ActionType::Bet},
                         {"62o", ActionType::Bet},
                         {"32o", ActionType::Bet}};

    OpenEditor({"RangeSelect/3BetRange", "PositionSelect/BB", "RaiserSelect/SB"});
    TapCell("93o");
    Push("Buttons/Call");
    Swipe("AA", "AKs");
    SaveAndLeave();
    const Key threeBet = {{"93o", ActionType::Bet}, {"AA", ActionType::Call}, {"AKs", ActionType::Call}};

    // An answer under the built-in ranges, which must stay with them.
    Restart();
    DrillSteps::Start(*this, {.seats = 6, .position = 6});
    DrillSteps::Answer(*this, ActionType::Fold);
    Tap("UI/Right/Button_Exit");
    AwaitScreen(Screens::title);
    const std::string builtInLog = ReadFile("SessionLog_PreFlopTraining_AI.txt");

    OpenSettings();
    Tap("Range/Original2_ClickTarget");
    Push("ButtonBack");
    // The blinds take the highest seat numbers, 6 and 5 or 3 and 2, and the same painted ranges
    // must serve both table sizes.
    for (const int seats : {6, 3}) {
        SCOPED_TRACE(seats);
        const int smallBlind = seats, bigBlind = seats - 1;
        const Score opened = Drill({.seats = seats, .position = smallBlind}, opening);
        const Score defended =
            Drill({.isThreeBet = true, .seats = seats, .position = bigBlind, .opener = smallBlind}, threeBet);

        // After a restart the totals can only come from what was written to the logs.
        Restart();
        EXPECT_EQ(SessionLog::TotallingLog_PreFlopTraining(seats).at(smallBlind), opened);
        EXPECT_EQ(SessionLog::TotallingLog_PreFlop3BetTraining(seats, bigBlind).at(smallBlind), defended);
    }

    // The custom drills must not have added a line to the log of the built-in ranges.
    EXPECT_EQ(ReadFile("SessionLog_PreFlopTraining_AI.txt"), builtInLog);
    EXPECT_THAT(FileNames(),
                testing::ElementsAre("Preferences.json", "SessionLog_PreFlop3BetTraining_Original2.txt",
                                     "SessionLog_PreFlopTraining_AI.txt",
                                     "SessionLog_PreFlopTraining_Original2.txt"));
}

}  // namespace
