/*
 * Plays drills to their telling moments and takes a picture of each, once per language. Apart from
 * the font check in Screenshot nothing is compared here, so the steps mainly serve to reach each
 * screen. The language is set in SetUp, before a test starts its drill.
 */
#include "base/Clock.h"
#include "platform/Device.h"
#include "training/DrillTest.h"

namespace {

class DrillLooks : public DrillTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { LaunchIn(GetParam()); }

    void ScreenshotQuestion(const std::string& name) {
        AwaitQuestion();
        // The picture shows the question half a second after it came, not at its first moment.
        RunFor(0.5);
        Screenshot(name);
    }
};
IN_BOTH_LANGUAGES(DrillLooks);

TEST_P(DrillLooks, Opening) {
    Device::kind = PlatformKind::Browser;
    StartDrill({});
    ScreenshotQuestion("drill-first");
    Play(9, 3);
    RunFor(0.15);
    Screenshot("drill-wrong");
    Tap("UI/Left/Trophy/Hatena/ClickTarget");
    Screenshot("drill-trophy-help");
    // The help is closed again before the drill goes on to its result.
    Tap("Popup_TrophyHelp/Result_ButtonBack/ClickTarget");

    ShowResult();
    Screenshot("result-opening");
    Tap("UI/IncorrectTraining/HatenaClickTarget");
    Screenshot("result-review-help");
}

TEST_P(DrillLooks, ThreeBet) {
    StartDrill({.isThreeBet = true, .position = 5});
    Play(40, 12);
    Play(true);
    // Taken straight after the answer, before the next question is awaited.
    Screenshot("drill-right");
    ScreenshotQuestion("drill-threebet");
    ShowResult();
    Screenshot("result-threebet");
}

TEST_P(DrillLooks, HeadsUpWhileTheSponsorRuns) {
    // A fixed month keeps the screens from depending on the day the test runs.
    Clock::Set({.year = 2023, .month = 7});
    StartDrill({.isThreeBet = true, .seats = 2, .position = 2});
    Play(50, 0);
    ScreenshotQuestion("drill-heads-up");
    ShowResult();
    Screenshot("result-trophy");
    // The trophy popup comes with the result, so it is pictured first and then closed to show the
    // result itself.
    Tap("Popup_TrophyGet/ButtonOK/ClickTarget");
    Screenshot("result-heads-up");
}

TEST_P(DrillLooks, NoHand) {
    UseCustomButtonRange("");
    StartDrill({.seats = 3, .position = 1});
    // Screenshot is called directly, since ScreenshotQuestion would wait for a question.
    Screenshot("drill-no-hand");
}

}  // namespace
