#pragma once

#include <cstdint>

namespace VXCore::TimeUtils {

// Durations in milliseconds.
constexpr int SECOND = 1000;
constexpr int MINUTE = 60 * SECOND;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int64_t MS_IN_DAYS = DAY;

/// The wall clock, since the Unix epoch.
int64_t GetEpochTimeMills();
int64_t GetEpochTimeSeconds();

/// For settings that are sent in milliseconds and used in seconds; the fraction is dropped.
constexpr float WholeSeconds(int64_t millis) {
    const int64_t seconds = millis / SECOND;
    return static_cast<float>(seconds);
}

} // namespace VXCore::TimeUtils
