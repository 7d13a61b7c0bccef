// Game time: one value for a whole frame.
#pragma once

#include <cstdint>

namespace Time {

extern float scale;  // game seconds per real second
extern int targetFrameRate;

double Now();
float FrameTime();
std::uint64_t Frame();

// Whether Now() is at or past `moment`, forgiving the rounding of summed frame times.
bool HasReached(double moment);

// Begins the next frame. The step is bounded, so that a hidden tab or a stall does not jump ahead.
void Advance(double realSeconds);

}  // namespace Time
