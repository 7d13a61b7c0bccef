// The device's calendar: local date and time, without a time zone. Game time is in engine/Time.h.
#pragma once

#include <compare>
#include <cstdint>

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Whole seconds since 1970-01-01 00:00:00 on the same calendar.
    std::int64_t ToSeconds() const;
    static DateTime FromSeconds(std::int64_t seconds);

    auto operator<=>(const DateTime&) const = default;
};

namespace Clock {

DateTime Now();

// Stops the calendar at `now`, for headless runs.
void Set(DateTime now);

}  // namespace Clock
