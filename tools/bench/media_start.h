#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/files.h"

namespace bench {

/// One start of the game, as the media benchmark runs it in a process of its own.
struct StartSettings {
    /// The first start downloads the medium and keeps it; the measured one shows it.
    enum class Phase { KEEP, MEASURE };

    Phase m_phase = Phase::MEASURE;
    platform::Path m_dataDirectory;
    platform::Path m_configFile;
    /// How long the start screen is measured.
    double m_seconds = 10;
    /// Empty for none: the frame a second after the medium first shows.
    platform::Path m_shot;
};

StartSettings ReadStartSettings(const platform::Path& file);
void WriteStartSettings(const StartSettings& settings, const platform::Path& file);

/// Runs the start, paced in real time and drawn offscreen as a phone draws it, and gives its figures: `start_s`, when
/// the start screen showed; the frames before it (`boot_`), over its measured seconds (`screen_`) and wherever a clip
/// plays (`playing_`), each as `_frames`, `_ms_mean`, `_ms_max`, `_cpu_ms_mean` and `_cpu_ms_max`; `pop_ups`, the names
/// of those that showed; `shown_s`, when the medium first showed (null when it never did); and `peak_rss_mb`. Times are
/// from the launch.
nlohmann::ordered_json RunStart(const StartSettings& settings);

} // namespace bench
