/*
 * Reads the device's local time, or the stopped time if one is set, and converts calendar fields
 * to seconds and back. Both conversions treat the fields as UTC, so no daylight saving shift
 * enters.
 */
#include "base/Clock.h"

#include <ctime>
#include <optional>

namespace {

std::optional<DateTime> stoppedAt;

DateTime FromFields(const std::tm& fields) {
    // std::tm counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

std::int64_t DateTime::ToSeconds() const {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    // timegm carries fields that run over, so 32 January counts as 1 February.
    return timegm(&fields);
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    gmtime_r(&time, &fields);
    return FromFields(fields);
}

DateTime Clock::Now() {
    if (stoppedAt) return *stoppedAt;
    const std::time_t time = std::time(nullptr);
    std::tm fields{};
    localtime_r(&time, &fields);
    return FromFields(fields);
}

void Clock::Set(DateTime now) {
    stoppedAt = now;
}
