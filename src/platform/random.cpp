/*
 * Derives every draw from one 64-bit state, so the same seed and the same order of calls give the
 * same results.
 */
#include "platform/random.h"

#include <algorithm>

namespace platform {

// SplitMix64. The standard library's distributions differ between implementations, so they are not used.
uint32_t Random::Next() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    // An empty range takes no draw and leaves the sequence where it was.
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw by its high bits: with a span of 10, a draw of 2^31 gives 5.
    return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly; the largest, 0xFFFFFF, gives 1.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

} // namespace platform
