/*
 * Keeps one clock for the whole game: Advance moves it once a frame, and the other functions read
 * the same values until the next call.
 */
#include "engine/Time.h"

#include <algorithm>

namespace Time {
namespace {

constexpr double longestStep = 0.1;
constexpr double roundingSlack = 1e-5;

double now = 0;
double step = 0;
std::uint64_t frame = 0;

}  // namespace

float scale = 1;
int targetFrameRate = 60;

double Now() {
    return now;
}

float FrameTime() {
    return static_cast<float>(step);
}

std::uint64_t Frame() {
    return frame;
}

bool HasReached(double moment) {
    return now + roundingSlack >= moment;
}

void Advance(double realSeconds) {
    // The real time is bounded before it is scaled, so at a scale of 2 a stall of 5 seconds moves
    // the game by 0.2.
    step = std::clamp(realSeconds, 0.0, longestStep) * scale;
    now += step;
    ++frame;
}

}  // namespace Time
