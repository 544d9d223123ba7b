#pragma once

#include <cstdint>

#include "core/utils/time_utils.h"

namespace VXServer {

/// The back end's clock, as its answers tell it. Times are ms since the Unix epoch.
class ServerClock {
public:
    int64_t Now() const { return VXCore::TimeUtils::GetEpochTimeMills() + m_lastServerTimeOffset; }
    /// Server time minus device time.
    int64_t Offset() const { return m_lastServerTimeOffset; }

    /// Ignores a time that no clock can show.
    void Follow(int64_t serverTime) {
        if (serverTime < 0 || serverTime > LATEST_TIME) return;
        m_lastServerTimeOffset = serverTime - VXCore::TimeUtils::GetEpochTimeMills();
    }

private:
    /// The end of the year 9999.
    static constexpr int64_t LATEST_TIME = 253'402'300'799'999;

    int64_t m_lastServerTimeOffset = 0;
};

} // namespace VXServer
