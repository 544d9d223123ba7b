#pragma once

#include <span>
#include <string>

#include "engine/scene/math.h"

/// The battle's small sums.
namespace Utils {

/// The same angle, from -180 to 180 degrees.
float UnwindAngle(float degrees);
engine::Vec3 LimitMagnitude(engine::Vec3 v, float maxMagnitude);
/// Maps a key in one range to a value in another, clamped.
float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
/// Not clamped.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float p);
/// Piecewise linear over ascending keys; 0 below the first key, and at or above the last.
float EvaluateLerpCurve(std::span<const float> keys, std::span<const float> values, float inKey);
/// "1st", "2nd", "11th".
std::string OrdinalNumber(int n);

} // namespace Utils
