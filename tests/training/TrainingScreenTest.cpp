// Visits to the two drills, played by taps.
#include <fmt/core.h>

#include <set>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/Device.h"
#include "platform/headless/Headless.h"
#include "ranges/Setting3Bet.h"
#include "store/UserData.h"
#include "training/DrillTest.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "training/SessionLog.h"
#include "ui/Screens.h"

using namespace testing;

namespace {

using TrainingScreen = DrillTest;

TEST_F(TrainingScreen, AnUnfixedSeatRotatesPastTheSeatThatHasNoDecision) {
    // The opening drill skips the big blind and the three-bet drill the first seat to act: 5 and 4
    // with six seats, 2 and 1 with three. A fixed seat that has no decision, 1 in the last case,
    // gives way to 2, and the drill stays there.
    const std::pair<Choice, std::vector<int>> cases[] = {
        {{.seats = 6}, {1, 2, 3, 4, 6, 1}},
        {{.seats = 3}, {1, 3, 1}},
        {{.isThreeBet = true, .seats = 6}, {1, 2, 3, 5, 6, 1}},
        {{.isThreeBet = true, .seats = 3}, {2, 3, 2}},
        {{.isThreeBet = true, .seats = 3, .position = 1}, {2, 2}},
    };
    for (const auto& [choice, positions] : cases) {
        StartDrill(choice);
        for (const int position : positions) EXPECT_EQ(Play(true).position, position);
    }
    // An unfixed visit is logged under unfixed, not under the seats it rotates through, so all six
    // answers are found there.
    EXPECT_EQ(SessionLog::TotallingLog_PreFlopTraining(6).at(Setting::unfixed), (Score{6, 6}));
    EXPECT_EQ(SessionLog::TotallingLog_PreFlop3BetTraining(6, Setting::unfixed).at(0), (Score{6, 6}));
}

TEST_F(TrainingScreen, AnAnswerIsMarkedOnceAndThenGoesToTheHistory) {
    UserData::SetSpeedSetting(SpeedSetting::normal);
    UseCustomButtonRange(R"({"baseAction":{"77":"C"},"raisePercent":{"77":"30"}})");
    StartDrill({.position = 1});
    EXPECT_FALSE(IsVisible("UI/History"));
    EXPECT_FALSE(IsVisible("UI/Left/Trophy")) << "a custom range wins none";
    int earlier = 0;
    // Fold only passes the time until 77 comes; each such answer is logged too, hence the count.
    for (; AwaitQuestion().hand != "77"; ++earlier) Answer(ActionType::Fold);

    Answer(ActionType::Call);
    // The second tap comes at once, while the mark is shown, and must change neither the mark, the
    // result nor the log.
    TapNow("UI/Right/Bet/ButtonLeft/ClickTarget");
    EXPECT_THAT(ShownUnder("UI/Right/Bet/Judge"), ElementsAre("MaruCenter"));
    EXPECT_EQ(TextAt("UI/Right/Bet/ButtonCenter/Percentage"), "70%");

    // After 0.7 seconds the mark and the history are both up; after 0.85 the mark is gone.
    RunFor(0.7);
    EXPECT_TRUE(IsVisible("UI/Right/Bet/Judge"));
    EXPECT_THAT(ShownUnder("UI/History"), ElementsAre("Maru1", "Text1"));
    EXPECT_EQ(TextAt("UI/History/Text1"),
              "BTN Call / HERO 77\nFold 0% / <color=#7affa3>Call 70%</color> / Raise 30%");
    RunFor(0.15);
    EXPECT_FALSE(IsVisible("UI/Right/Bet/Judge"));
    EXPECT_EQ(TextAt("UI/Right/Bet/ButtonCenter/Percentage"), "");
    EXPECT_THAT(PreFlopTrainingMaster::result.at(1).at("77"), ElementsAre(true));
    EXPECT_EQ(SessionLog::TotallingLog_PreFlopTraining(6).at(1).totalCount, earlier + 1);
}

TEST_F(TrainingScreen, TheThreeBetHistoryNamesTheOpener) {
    UserData::SetLocalizeSetting(LocalizeSetting::japanese);
    StartDrill({.isThreeBet = true, .position = 5, .opener = 2});
    const std::string hand = AwaitQuestion().hand;
    Answer(ActionType::Fold);
    AwaitQuestion();
    EXPECT_THAT(TextAt("UI/History/Text1"),
                StartsWith("CO レイズ → HERO BB " + hand + " フォールド\n<color"));
}

TEST_F(TrainingScreen, TheNextQuestionComesAfterThePausesOfTheSpeed) {
    // The seconds add up the pauses: 0.1 + 0.2 + 0.36 + 0.3 + 0.72 = 1.68 in the first case, of
    // which the fast speed keeps 0.1 and 0.3. The next question may not come sooner than this sum,
    // and later only by the frames that the waits can lose.
    const struct {
        Choice choice;
        const char* speed;
        double seconds;
        int waits;  // each may run up to a frame over
    } cases[] = {
        {{.position = 6}, SpeedSetting::normal, 0.1 + 0.2 + 12 * 0.03 + 0.3 + 6 * 0.12, 20},
        {{.position = 6}, SpeedSetting::fast, 0.1 + 0.3, 7},
        {{.isThreeBet = true, .position = 5}, SpeedSetting::normal, 0.1 + 0.2 + 12 * 0.03 + 7 * 0.12, 21},
        {{.isThreeBet = true, .position = 5}, SpeedSetting::fast, 0.1, 7},
    };
    for (const auto& [choice, speed, seconds, waits] : cases) {
        UserData::SetSpeedSetting(speed);
        StartDrill(choice);
        Play(true);
        const double answeredAt = Time::Now();
        AwaitQuestion();
        EXPECT_THAT(Time::Now() - answeredAt, AllOf(Ge(seconds), Le(seconds + waits * frameTime))) << speed;
    }
}

TEST_F(TrainingScreen, FiftyThreeOfAHundredIsFiftyThreePercent) {
    StartDrill({.isThreeBet = true, .seats = 2, .position = 2});
    // A trophy needs 50 answers, so 3 are left after 47. With none right so far, it is already out
    // of reach.
    Play(0, 47);
    EXPECT_THAT(ShownUnder("UI/Left/Trophy"), IsSupersetOf({"Trophy_1", "Batsu"}));
    EXPECT_EQ(TextAt("UI/Left/Trophy/Count"), "3");
    Play(53, 0);
    AwaitQuestion();
    EXPECT_EQ(TextAt("UI/Left/Data/Data"), "100\n53%");
    EXPECT_EQ(TextAt("UI/Left/Data/InCorrectCount"), "47");
    EXPECT_EQ(TextAt("UI/Left/Trophy/Count"), "");
    ShowResult();
    EXPECT_EQ(TextAt("Result/Percentage"), "53%");
}

TEST_F(TrainingScreen, ThePanelStopsAtTheFirstTrophyWonEvenFromBehind) {
    StartDrill({});
    // 45 right of 53 is 84.9%, just short of the 85% for the first trophy; one more makes 46 of
    // 54, or 85.2%.
    Play(0, 8);
    Play(45, 0);
    EXPECT_TRUE(IsVisible("UI/Left/Trophy/Batsu"));
    Play(1, 0);
    EXPECT_THAT(ShownUnder("UI/Left/Trophy"),
                AllOf(IsSupersetOf({"Trophy_1", "Won"}), Not(Contains("Batsu"))));
    // 72 of 80 is 90%, enough for level 2. That level is stored, but the panel keeps the trophy it
    // stopped at.
    Play(26, 0);
    EXPECT_EQ(UserData::GetTrophyLevel_PreFlopTraining(6, Setting::unfixed, "AI"), 2);
    EXPECT_THAT(ShownUnder("UI/Left/Trophy", "Trophy_"), ElementsAre("Trophy_1"));
}

// Runs once for each drill; true is the three-bet drill.
class EitherDrill : public DrillTest, public WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Is, EitherDrill, Bool(),
                         [](const auto& test) { return test.param ? "ThreeBet" : "Opening"; });

TEST_P(EitherDrill, FiftyRightAnswersWinTheTopTrophyWhichIsAnnouncedOnceAndKept) {
    const Choice choice{.isThreeBet = GetParam(), .seats = 3, .position = 3};
    const auto storedLevel = [] {
        return GetParam() ? UserData::GetTrophyLevel_PreFlop3BetTraining(3, 3, 0, "AI")
                          : UserData::GetTrophyLevel_PreFlopTraining(3, 3, "AI");
    };
    StartDrill(choice);
    // 49 right answers are one too few for any trophy. The fiftieth wins level 4, and the mistake
    // after it, which lowers the share to 98%, does not take it back.
    Play(49, 0);
    EXPECT_EQ(storedLevel(), 0);
    Play(1, 1);
    EXPECT_THAT(ShownUnder("UI/Left/Trophy", "Trophy_"), ElementsAre("Trophy_4")) << "won is won";

    ShowResult();
    EXPECT_THAT(ShownUnder("Popup_TrophyGet", "Trophy_"), ElementsAre("Trophy_4"));
    Tap("Popup_TrophyGet/ButtonOK/ClickTarget");
    EXPECT_FALSE(IsVisible("TrophyGet"));
    // Opening the result again would announce the trophy a second time if the first showing had
    // not used it up.
    GoTo(Screens::trainingResult);
    EXPECT_FALSE(IsVisible("Popup_TrophyGet"));

    Restart();
    EXPECT_EQ(storedLevel(), 4);
}

TEST_P(EitherDrill, TheReviewAsksExactlyTheHandsThatWereWrongAndWinsNothing) {
    // Seat and opener belong to the name, as the right answer for the same hand can differ from
    // one seat to another.
    const auto name = [](const Question& q) { return fmt::format("{} {} {}", q.position, q.opener, q.hand); };
    StartDrill({.isThreeBet = GetParam()});
    std::set<std::string> wrong, reviewed;
    for (int i = 0; i < 3; ++i) {
        Play(2, 0);
        wrong.insert(name(Play(false)));
    }
    ShowResult();
    StartReview();
    EXPECT_FALSE(IsVisible("UI/Left/Trophy"));
    // Fifty right answers would win the top trophy in a normal visit. They are also enough to ask
    // each of the wrong hands, three at most, and comparing sets ignores the repeats.
    for (int i = 0; i < 50; ++i) reviewed.insert(name(Play(true)));
    EXPECT_EQ(reviewed, wrong);

    // One more answer gets in while the screen fades, after Exit has switched the review off.
    AwaitQuestion();
    Tap("UI/Right/Button_Exit");
    TapNow("UI/Right/Bet/ButtonLeft/ClickTarget");
    AwaitScreen(Screens::title);
    // There is no trophy file at all, so neither the review nor the late answer won one.
    EXPECT_THAT(FileNames(), Not(Contains("trophyData.txt")));

    StartDrill({.isThreeBet = GetParam()});
    EXPECT_TRUE(IsVisible("UI/Left/Trophy")) << "the review is over";
}

TEST_P(EitherDrill, WithNoHandToAskTheTableSaysSoAndCanBeLeft) {
    UseCustomButtonRange(R"({"baseAction":{},"raisePercent":{}})");
    StartDrill({.isThreeBet = GetParam()});
    RunFor(2);
    EXPECT_THAT(ShownUnder("NoHand"), ElementsAre("Range"));
    EXPECT_FALSE(IsVisible("UI/Right/Bet"));
    ShowResult();
    EXPECT_EQ(TextAt("Result/Text"), "0");

    // With no answer given, the ranges made from the mistakes are empty. A result without mistakes
    // offers no review, so the modes are switched on by hand here. The built-in source makes sure
    // that it is the review, not the range, that lacks hands.
    UserData::SetRangeSourceSetting(RangeSource::builtIn);
    Setting::MakeIncorrectRange(PreFlopTrainingMaster::result, 6, "AI");
    Setting3Bet::MakeIncorrectRange(PreFlop3BetTrainingMaster::result, 6, "AI");
    PreFlopTrainingMaster::isIncorrectTrainingMode = PreFlop3BetTrainingMaster::isIncorrectTrainingMode =
        true;
    StartDrill({.isThreeBet = GetParam()});
    EXPECT_THAT(ShownUnder("NoHand"), ElementsAre("Review"));
    Tap("UI/Right/Button_Exit");
    AwaitScreen(Screens::title);
}

TEST_F(TrainingScreen, AnUnknownRangeSourcePlaysAsTheBuiltInOne) {
    // The name matches no source. The trophy panel, which a custom range lacks, and the name of
    // the log show that the built-in one is used.
    UserData::SetRangeSourceSetting("Original9");
    Restart();
    StartDrill({});
    Play(true);
    EXPECT_TRUE(IsVisible("UI/Left/Trophy"));
    EXPECT_THAT(FileNames(), Contains("SessionLog_PreFlopTraining_AI.txt"));
}

TEST_F(TrainingScreen, TheTableAndTheResultRestWhileThePlayerThinks) {
    const auto expectRest = [&] {
        // Three seconds let the animations end; after that, a second without input must not change
        // the scene.
        RunFor(3);
        const auto revision = Scene::Revision();
        RunFor(1);
        EXPECT_EQ(Scene::Revision(), revision);
        EXPECT_LE(App().Paint().batches.size(), 20);
    };
    StartDrill({.isThreeBet = true});
    Play(2, 2);
    expectRest();
    ShowResult();
    expectRest();
}

TEST_F(TrainingScreen, TheHelpCoversTheTableAndOnlyTheBrowserPromotes) {
    StartDrill({});
    EXPECT_FALSE(IsVisible("Promotion"));
    AwaitQuestion();
    Tap("UI/Left/Trophy/Hatena/ClickTarget");
    RunFor(1);
    EXPECT_FALSE(CanTap("UI/Right/Bet/ButtonRight/ClickTarget"));
    EXPECT_THAT(ShownUnder("Popup_TrophyHelp", "T"), ElementsAre("Title_EN", "Text_EN"));
    Tap("Popup_TrophyHelp/Result_ButtonBack/ClickTarget");
    EXPECT_TRUE(CanTap("UI/Right/Bet/ButtonRight/ClickTarget"));

    // The drill is started anew so that its screen is built for the changed platform.
    Device::kind = PlatformKind::Browser;
    StartDrill({});
    Tap("Promotion/iOS/ClickTarget");
    EXPECT_THAT(Headless::openedUrls, ElementsAre(Setting::appURL_iOS()));
}

}  // namespace
