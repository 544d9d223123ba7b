#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Axes: x right, y up, z forward, seen left-handed. Lengths are metres and angles degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// sRGB and alpha, each from 0 to 1.
using Colour = glm::vec4;

inline constexpr float PI = 3.14159265358979f;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// From 0xRRGGBB.
inline Colour Rgb(uint32_t hex, float alpha = 1) {
    return {Vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f, alpha};
}

/// Rolls about z, pitches about x (positive looks down), then yaws about y (90 faces +x).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
/// The angles that `Euler` takes, each from -180 to 180.
Vec3 EulerAngles(Quat rotation);
/// Turns +z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec3 Normalised(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}
/// The vector without its vertical component.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Scales, then rotates, then moves.
struct Transform {
    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};

    Vec3 Apply(Vec3 point) const { return m_position + m_rotation * (m_scale * point); }
    Vec3 Unapply(Vec3 point) const { return glm::conjugate(m_rotation) * (point - m_position) / m_scale; }
    /// Scales multiply axis by axis, so a turned child of an unevenly scaled parent is never sheared.
    Transform operator*(const Transform& child) const {
        return {Apply(child.m_position), m_rotation * child.m_rotation, m_scale * child.m_scale};
    }
    Mat4 Matrix() const;
};

} // namespace engine
