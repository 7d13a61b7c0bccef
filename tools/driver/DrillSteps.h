// Plays a drill as a player does: by what the table shows, and by taps.
#pragma once

#include "cards/Holdem.h"
#include "driver/Driver.h"

namespace DrillSteps {

// Seat and opener are position numbers, 0 for "Unfixed".
struct Choice {
    bool isThreeBet = false;
    int seats = 6;
    int position = 0;
    int opener = 0;
};

struct Question {
    int position = 0;
    int opener = 0;  // 0 when nobody has raised
    std::string hand;

    bool operator==(const Question&) const = default;
};

// From the title to the training screen.
void Start(Driver& driver, const Choice& choice);

// The answer buttons are lit.
bool IsAsking(const Driver& driver);

// Waits until they are.
Question AwaitQuestion(Driver& driver);

// By the ranges in use.
Holdem::ActionType RightAnswer(const Question& question);

// Waits for the question, and taps Fold, Call or Raise.
void Answer(Driver& driver, Holdem::ActionType answer);

}  // namespace DrillSteps
