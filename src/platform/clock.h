#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// The wall clock: the machine's, or a simulated one that moves only when told to.
class Clock {
public:
    /// Follows the machine's clock, or stands at `simulatedStart` (ms since the Unix epoch) when that is given.
    explicit Clock(std::optional<int64_t> simulatedStart = {}) : m_simulatedStart(simulatedStart) {}

    /// Milliseconds since the Unix epoch.
    int64_t EpochMillis() const;
    /// Moves the clock, forwards or back.
    void Shift(double seconds) { m_shiftSeconds += seconds; }

    static int64_t MachineEpochMillis();

private:
    std::optional<int64_t> m_simulatedStart;
    double m_shiftSeconds = 0;
};

/// Measures the machine's own time, for frame pacing and benchmarks. Game code reads engine::Time instead.
class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;
    /// Gives the seconds so far and starts again.
    double Lap();

private:
    double m_start;
};

} // namespace platform
