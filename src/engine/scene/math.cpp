/*
 * Converts between angles, directions, quaternions and matrices under one convention, in which the
 * columns of a rotation matrix are the turned right, up and forward axes.
 */
#include "engine/scene/math.h"

#include <cmath>

namespace engine {

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The turned forward axis has y = -sin(pitch): at pitch 30 it is -0.5, and asin(0.5) gives 30
    // back. Rounding can push it just past 1, where asin would return NaN.
    const float pitch = std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(axes[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalised(forward);
    if (forward == Vec3(0)) return NO_ROTATION;
    Vec3 right = Normalised(glm::cross(up, forward));
    // `up` was parallel to `forward`, so another reference is needed: looking straight up,
    // -FORWARD gives +x as right.
    if (right == Vec3(0)) right = Normalised(glm::cross(std::abs(forward.y) > 0.9f ? -FORWARD : UP, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Transform::Matrix() const {
    Mat4 matrix = glm::mat4_cast(m_rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= m_scale[axis];
    matrix[3] = Vec4(m_position, 1);
    return matrix;
}

} // namespace engine
