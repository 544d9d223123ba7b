#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

/// Arithmetic on coins, which stops at the ends of a type's range: a cost that wrapped would pay the player.
namespace economy {

/// Towards zero; NaN gives 0.
template <std::signed_integral T>
T Truncate(float value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

/// To the nearest whole number, a half going to the even one.
template <std::signed_integral T>
T Round(float value) {
    return Truncate<T>(std::nearbyint(value));
}

template <std::signed_integral T>
T Add(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T Subtract(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T Multiply(T a, T b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace economy
