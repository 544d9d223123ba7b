/*
 * Maps numbers from one range to another and raises integers to powers.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace MathHelper {

// The input limits must differ, as their difference is the divisor. Mapping 15 from 0..10 to
// 100..200 gives 250.
inline float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

/// The output range may run either way.
inline float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    // `std::clamp` needs its limits in order.
    const auto [low, high] = std::minmax(outMin, outMax);
    return std::clamp(MapFloatUnclamped(value, inMin, inMax, outMin, outMax), low, high);
}

/// Wraps on overflow.
inline int64_t LongPower(int64_t base, uint64_t exponent) {
    // Unsigned, because signed overflow is undefined.
    uint64_t product = 1;
    // For 3 to the 5th, the product takes 3, skips 9, then takes 81, giving 243.
    for (auto square = static_cast<uint64_t>(base); exponent > 0; exponent /= 2, square *= square) {
        if (exponent % 2) product *= square;
    }
    return static_cast<int64_t>(product);
}

} // namespace MathHelper
