#pragma once

#include <atomic>
#include <memory>

#include "platform/call_log.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/data_directory.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace platform {

struct Sdks;

struct PlatformSettings {
    Path m_dataDirectory;
    Config m_config;
    uint64_t m_seed = 1;
    Clock m_clock;
};

/// Everything that one run of the game has of the machine. There is one at a time, reached through `Get`.
class Platform {
public:
    /// Throws SetupError for a data directory that cannot be used.
    explicit Platform(const PlatformSettings& settings);
    ~Platform();

    /// True while an HTTP exchange or a worker is under way; simulated time must not outrun those.
    bool IsBusy() const { return m_http.IsBusy() || m_busyWorkers > 0; }

    const Config m_config;
    const DataDirectory m_directory;
    DeviceFacts m_device;
    Clock m_clock;
    Random m_random;
    Preferences m_preferences;
    /// The protected store, for secrets.
    Preferences m_credentials;
    Resources m_resources;
    HttpClient m_http;
    CallLog m_calls;
    UrlOpener m_urls{m_calls};
    int m_lastNotificationId = 0;
    const std::unique_ptr<Sdks> m_sdks;
    /// Whoever starts a worker thread counts it here until it has finished.
    std::atomic<int> m_busyWorkers = 0;
};

Platform& Get();

inline Preferences& Prefs() {
    return Get().m_preferences;
}

/// The one generator behind everything that affects play.
inline Random& Rng() {
    return Get().m_random;
}

} // namespace platform
