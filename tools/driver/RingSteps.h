// Plays the ring game as a player does: through the action panel, by taps and drags.
#pragma once

#include "driver/Driver.h"

namespace RingSteps {

// From the title to the table, with a hand picked at random. `position` is 0 for "Unfixed".
void Start(Driver& driver, int seats, int position);

// The path of a part of the action panel.
std::string Panel(const std::string& path);

// Each of these first waits for the player's turn.
void AwaitTurn(Driver& driver);
void Fold(Driver& driver);
void Call(Driver& driver);
void Bet(Driver& driver);
// "Green", "Orange" or "Red".
void QuickBet(Driver& driver, const std::string& colour);
void DragKnob(Driver& driver, float distance);
void GoAllIn(Driver& driver);

// Folds, calls and bets at random until the table counts `count` more hands.
void PlayHands(Driver& driver, int count);

}  // namespace RingSteps
