/*
 * Drives the two drills for the tests. StartDrill skips the title by writing the static choices
 * itself, so they must all be set before GoTo opens the table. Play then waits for a question and
 * answers it, while ShowResult and StartReview tap on to the later screens and wait until these
 * are up.
 */
#include "training/DrillTest.h"

#include "store/UserData.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/SessionLog.h"
#include "ui/Screens.h"

void DrillTest::SetUp() {
    UserData::SetSpeedSetting(SpeedSetting::fast);
    LaunchIn(LocalizeSetting::english);
}

void DrillTest::StartDrill(const Choice& choice) {
    PlayMode::selected = choice.isThreeBet ? PlayMode::threeBetDrill : PlayMode::openingDrill;
    Setting::playerCount = choice.seats;
    Setting::fixButtonPosition = choice.position;
    PreFlop3BetTrainingMaster::fixOpenPlayerPosition = choice.opener;
    GoTo(Screens::training);
}

void DrillTest::ShowResult() {
    Tap("UI/Right/Button_Result");
    AwaitScreen(Screens::trainingResult);
}

void DrillTest::StartReview() {
    Tap("UI/IncorrectTraining/ClickTarget");
    AwaitScreen(Screens::training);
}

DrillTest::Question DrillTest::Play(bool isRight) {
    const Question question = AwaitQuestion();
    const ActionType right = DrillSteps::RightAnswer(question);
    // Fold is wrong unless it is the right answer; then Call stands in, so the two always differ.
    const ActionType wrong = right == ActionType::Fold ? ActionType::Call : ActionType::Fold;
    Answer(isRight ? right : wrong);
    return question;
}

void DrillTest::Play(int right, int wrong) {
    for (int i = 0; i < right + wrong; ++i) Play(i < right);
}

void DrillTest::UseCustomButtonRange(const std::string& json) {
    UserData::SetOriginalRange("1_Open_1", json);
    UserData::SetRangeSourceSetting(RangeSource::original1);
    // The log depends on the range source, so it is read again after the switch.
    SessionLog::Initialize();
}

std::vector<std::string> DrillTest::ShownUnder(const std::string& path, const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& child : At(path).Children()) {
        if (child->IsActive() && child->Name().starts_with(prefix)) names.push_back(child->Name());
    }
    return names;
}
