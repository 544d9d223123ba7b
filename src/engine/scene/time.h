#pragma once

#include <cstdint>

namespace engine {

/// The world's clocks, in seconds. Only `m_scale` and `m_physicsStep` are for others to set.
struct Clocks {
    /// How fast scaled time runs; 0 stops it.
    float m_scale = 1;
    float m_physicsStep = 0.02f;

    /// This frame's length in scaled time.
    float m_delta = 0;
    /// This frame's unscaled length, at most 0.1.
    float m_unscaledDelta = 0;
    /// Scaled time since the start.
    double m_now = 0;
    /// Real time since the start; unlike the deltas it is never clamped.
    double m_real = 0;
    /// Scaled time at the last SINGLE scene load.
    double m_sceneLoadedAt = 0;
    int64_t m_frame = 0;
};

Clocks& Time();

} // namespace engine
