// The taps that lead from the title's menu into a mode.
#pragma once

#include "driver/Driver.h"

namespace TitleSteps {

// The path of the touch area that chooses a table size.
std::string Tab(int seats);

// Closes whatever covers the menu. At a first start it chooses English.
void ReachMenu(Driver& driver);

// From the menu, through the button "Top/<modeButton>", to the tap on a position of the seat screen.
void ChooseSeat(Driver& driver, const std::string& modeButton, int seats, int position);

// On the three-bet drill's second seat screen.
void ChooseOpener(Driver& driver, int seats, int opener);

}  // namespace TitleSteps
