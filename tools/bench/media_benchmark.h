#pragma once

#include <iosfwd>
#include <string>

#include "platform/files.h"

namespace bench {

struct MediaSettings {
    /// Comma-separated case names; empty for every case. Each case's baseline is measured too.
    std::string m_cases;
    int m_clipSeconds = 4;
    /// How long the start screen is measured.
    int m_seconds = 10;
    /// Empty for none: a shot of each case's medium showing, as CASE.png.
    platform::Path m_shots;
    bool m_json = false;
};

/// Serves each case's medium from a development back end on loopback, has one start download and keep it, then
/// measures a second start, each in a process of its own, so that the peak memory is the case's own. Prints a table,
/// or one JSON object, of each case's figures against its baseline's. Throws `platform::SetupError`.
void RunMediaBenchmark(const MediaSettings& settings, std::ostream& out);

} // namespace bench
