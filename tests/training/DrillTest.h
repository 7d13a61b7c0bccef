// The fixture of tests that play the drills.
#pragma once

#include "driver/DrillSteps.h"
#include "ranges/Setting.h"
#include "support/AppTest.h"

class DrillTest : public AppTest {
protected:
    using ActionType = Holdem::ActionType;
    using Choice = DrillSteps::Choice;
    using Question = DrillSteps::Question;

    // English, and fast.
    void SetUp() override;

    // Straight to the table, with the choices that the title would leave.
    void StartDrill(const Choice& choice);
    void ShowResult();
    void StartReview();

    Question AwaitQuestion() { return DrillSteps::AwaitQuestion(*this); }
    void Answer(ActionType answer) { DrillSteps::Answer(*this, answer); }
    // Answers the next question rightly or wrongly, and returns it.
    Question Play(bool isRight);
    void Play(int right, int wrong);

    // Makes the button's opening range, in the first custom set, the range in use.
    static void UseCustomButtonRange(const std::string& json);
    // The names of the shown children of `path` that begin with `prefix`.
    std::vector<std::string> ShownUnder(const std::string& path, const std::string& prefix = "") const;
};
