/*
 * Stateless arithmetic on angles, vectors, curves and numerals. The curve lookup only finds the
 * segment that holds its key, and leaves the blend within it to the clamped range mapping.
 */
#include "battle/utils.h"

#include <algorithm>

using engine::Vec3;

float Utils::UnwindAngle(float degrees) {
    // The remainder keeps the sign of the input and stays within a turn of zero, so one correction
    // is enough: 270 becomes -90, and -540 becomes -180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) return degrees - 360;
    return degrees < -180 ? degrees + 360 : degrees;
}

Vec3 Utils::LimitMagnitude(Vec3 v, float maxMagnitude) {
    // A zero vector is never longer than the limit, so it is never normalised.
    return engine::LengthSquared(v) > maxMagnitude * maxMagnitude ? engine::Normalised(v) * maxMagnitude : v;
}

float Utils::KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    return minValue + (maxValue - minValue) * engine::Clamp01((key - minKey) / (maxKey - minKey));
}

Vec3 Utils::Lerp(Vec3 a, Vec3 b, float p) {
    return a + (b - a) * p;
}

float Utils::EvaluateLerpCurve(std::span<const float> keys, std::span<const float> values, float inKey) {
    for (size_t i = 0; i + 1 < std::min(keys.size(), values.size()); ++i) {
        // A key on an inner boundary belongs to the segment that starts there. A segment between
        // two equal keys can never match, so its zero width is never divided by.
        if (keys[i] <= inKey && inKey < keys[i + 1]) {
            return KeyInterpolate(inKey, keys[i], keys[i + 1], values[i], values[i + 1]);
        }
    }
    return 0;
}

std::string Utils::OrdinalNumber(int n) {
    static constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
    const int last = n % 10;
    // 112 % 100 / 10 is 1, which gives "112th", while 22 gives "22nd".
    const bool teen = n % 100 / 10 == 1;
    return std::to_string(n) + SUFFIXES[teen || last < 0 || last > 3 ? 0 : last];
}
