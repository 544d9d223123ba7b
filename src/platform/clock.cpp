/*
 * Reads wall time from the system clock and measures intervals on the steady clock, which a change
 * of the machine's date does not disturb.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace platform {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::MachineEpochMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::EpochMillis() const {
    // A simulated start of 1000 shifted by 1.5 s gives 2500.
    return (m_simulatedStart ? *m_simulatedStart : MachineEpochMillis()) + std::llround(m_shiftSeconds * 1000);
}

Stopwatch::Stopwatch() : m_start(SteadySeconds()) {}

double Stopwatch::Seconds() const {
    return SteadySeconds() - m_start;
}

double Stopwatch::Lap() {
    // One reading ends this lap and starts the next, so no time is lost between them.
    const double now = SteadySeconds();
    return now - std::exchange(m_start, now);
}

} // namespace platform
