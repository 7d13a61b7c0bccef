// The ways in which autoplay plays. A mode adds its own options to its command, and returns its play.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

#include "driver/Driver.h"

// Starts at the title, once the options are read. Throws when the game stalls.
using Play = std::function<void(Driver& driver, int count)>;

Play OpeningMode(CLI::App& command);
Play ThreeBetMode(CLI::App& command);
Play RingMode(CLI::App& command);
Play MonkeyMode(CLI::App& command);

// --seats and --position, for every mode that takes a seat at a table.
void AddSeatOptions(CLI::App& command, int& seats, int& position);
