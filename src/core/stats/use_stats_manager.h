#pragma once

#include <cstdint>
#include <vector>

#include "core/facade/analytics_types.h"

namespace VXCore {

class SaveDataManager;

/// Counts how the app is used. A boot is a start of the process, a session a stay in the foreground and a play
/// a round that the game reports. Times are in milliseconds.
class UseStatsManager {
public:
    // The names by which special offers ask for these figures.
    static constexpr auto TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr auto TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr auto TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr auto TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr auto TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";

    UseStatsManager();

    /// Counts this boot.
    void Initialise(SaveDataManager& saveDataManager);
    /// A resume counts a session; a pause closes it and reports its length.
    void HandlePause(bool paused);
    void RecordANewPlay();

    int GetNumberOfBoots() const;
    int GetNumberOfSessions() const;
    int GetTotalNumberOfPlays() const;
    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int GetInterstitialsWatched() const;
    int64_t GetInstallTime() const;
    int64_t GetTimeSinceInstallTime() const;
    int64_t GetTimeSinceSessionStartTime() const;
    /// All the time spent in the foreground, this session included.
    int64_t GetAccumulativeSessionTime() const;
    int64_t GetAccumulativeSessionTimeSeconds() const;
    bool GetHasBeenUpdated() const;

    void SendSessionLengthAnalytic() const;
    /// What that event carries; nothing for a session too short to report.
    std::vector<VXAnalytics::Param> SessionLengthParams() const;

private:
    int m_gamesPlayedThisBoot = 0;
    int64_t m_sessionStartTime;
    /// False from a pause, which adds the session to the saved total, until the next resume.
    bool m_sessionOpen = true;
};

} // namespace VXCore
