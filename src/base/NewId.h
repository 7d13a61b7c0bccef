// Names a session or a hand.
#pragma once

#include <fmt/core.h>

#include <string>

#include "base/Clock.h"
#include "base/Random.h"

// The local time in seconds, and five random digits.
inline std::string NewId(const DateTime& now) {
    return fmt::format("{}{}", now.ToSeconds(), Random::Range(10'000, 100'000));
}
