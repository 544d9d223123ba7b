/*
 * Reads the platform's clock in milliseconds and derives seconds by integer division, dropping the
 * fraction.
 */
#include "core/utils/time_utils.h"

#include "platform/platform.h"

namespace VXCore::TimeUtils {

int64_t GetEpochTimeMills() {
    return platform::Get().m_clock.EpochMillis();
}

int64_t GetEpochTimeSeconds() {
    return GetEpochTimeMills() / SECOND;
}

} // namespace VXCore::TimeUtils
