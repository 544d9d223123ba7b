#pragma once

#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// How a value travels to a key.
enum class Ease {
    LINEAR,
    SMOOTH,    ///< Starts and ends gently.
    IN,        ///< Gathers speed.
    OUT,       ///< Starts fast and settles.
    WIND_UP,   ///< Draws back a little, then gathers speed.
    OVERSHOOT, ///< Starts fast, goes a little too far and comes back.
    HOLD,      ///< Jumps on arrival.
};

/// The share of the way travelled at `t`, which runs from 0 to 1.
float Eased(Ease ease, float t);

template <class T>
struct Key {
    /// Seconds.
    float m_time;
    T m_value;
    Ease m_ease = Ease::SMOOTH;
};

/// At least one key, in time order.
template <class T>
using Curve = std::vector<Key<T>>;

/// Outside its keys a curve holds the nearest one.
template <class T>
T Evaluate(const Curve<T>& curve, float time) {
    if (time < curve.front().m_time) return curve.front().m_value;
    for (size_t next = 1; next < curve.size(); ++next) {
        const Key<T>&from = curve[next - 1], &to = curve[next];
        if (time >= to.m_time) continue;
        return from.m_value +
               (to.m_value - from.m_value) * Eased(to.m_ease, (time - from.m_time) / (to.m_time - from.m_time));
    }
    return curve.back().m_value;
}

} // namespace engine
