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

} // namespace VXCore::TimeUtils
