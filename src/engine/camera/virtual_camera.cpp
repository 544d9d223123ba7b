/*
 * Computes a virtual camera's view afresh each frame, carrying over just the damped target, swing
 * and framing move. Compose settles the position first, from the object, dolly or follow offset,
 * then limits how steeply it looks down, swings it and turns it to the target. Framing comes last
 * because it shifts the camera along the axes of that final rotation.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"

namespace engine {
namespace {

/// How far ahead a camera that never had a target is taken to be looking.
constexpr float DEFAULT_DISTANCE = 10;
/// Seconds.
constexpr float SWING_DAMPING = 0.3f;

// After `damping` seconds exp(-1), about 37%, of the gap to a fixed goal is left, however many
// frames that took. Without `seconds` or damping it jumps to the goal.
template <class T>
T Damped(T value, T goal, float damping, std::optional<float> seconds) {
    return seconds && damping > 0 ? glm::mix(goal, value, std::exp(-*seconds / damping)) : goal;
}

} // namespace

// The yaw takes the short way round: from 350 to 10, the remainder of -340 is 20, so halfway is
// 360 and not 180.
Shot Shot::Blend(const Shot& from, const Shot& to, float share) {
    return {glm::mix(from.m_focus, to.m_focus, share), glm::mix(from.m_distance, to.m_distance, share),
            glm::mix(from.m_pitch, to.m_pitch, share),
            from.m_yaw + std::remainder(to.m_yaw - from.m_yaw, 360.0f) * share,
            glm::mix(from.m_fieldOfView, to.m_fieldOfView, share)};
}

Vec3 DollyPath::PointAt(float position) const {
    const size_t last = m_waypoints.size() - 1;
    position = std::clamp(position, 0.0f, static_cast<float>(last));
    const auto passed = static_cast<size_t>(position);
    return glm::mix(m_waypoints[passed], m_waypoints[std::min(passed + 1, last)], position - passed);
}

Shot VirtualCamera::Compose(std::optional<float> seconds) {
    if (const Ref<Object>& target = m_aimsLike ? m_aimsLike->m_lookAt : m_lookAt) {
        const Vec3 goal = target->Position() + m_lookOffset;
        m_target = Damped(m_target.value_or(goal), goal, m_damping, seconds);
    }

    Vec3 position = m_dolly ? m_dolly->PointAt(m_dollyPosition) : Owner().Position();
    if (m_follow && m_target) position = *m_target + m_follow->m_offset * m_follow->m_offsetScale;
    // With a limit of 45 degrees, a camera 10 above its target must be at least 10 behind it along
    // z.
    if (m_maxPitch && m_target) {
        position.z =
            std::min(position.z, m_target->z - (position.y - m_target->y) / std::tan(glm::radians(*m_maxPitch)));
    }
    if (m_swing && m_target) {
        m_swung = Damped(m_swung, m_swing(), SWING_DAMPING, seconds);
        position = *m_target + Euler(m_swung, 0, 0) * (position - *m_target);
    }
    const Vec3 toTarget = m_target ? *m_target - position : Owner().Forward() * DEFAULT_DISTANCE;

    const float tilt = std::atan((2 * m_screenHeight - 1) * HalfViewTangents(m_fieldOfView).y);
    const Vec3 angles = EulerAngles(LookRotation(toTarget));
    Shot shot{{}, glm::length(toTarget), angles.x + glm::degrees(tilt), angles.y, m_fieldOfView};

    const Quat rotation = shot.Rotation();
    if (m_framing)
        m_framingMove =
            Damped(m_framingMove, FramingMove(position, rotation, shot.m_distance), m_framing->m_damping, seconds);
    // The advance comes off the distance, so Position() yields the moved camera while the focus
    // keeps its depth.
    shot.m_distance -= m_framingMove.z;
    shot.m_focus = position + rotation * (m_framingMove + FORWARD * shot.m_distance);
    return shot;
}

Vec3 VirtualCamera::FramingMove(Vec3 position, Quat rotation, float distance) const {
    const std::vector<Vec3> group = m_framing->m_group();
    if (group.empty()) return Vec3(0);

    // Each edge of the frame is a plane of this slope. Pushed against the group, the low edges let the camera
    // slide at most `most`, and the high edges make it slide at least `least`; backing off widens that gap.
    const Vec2 tangents = HalfViewTangents(m_fieldOfView);
    const Vec2 lowSlope = (m_framing->m_low * 2.0f - 1.0f) * tangents;
    const Vec2 highSlope = (m_framing->m_high * 2.0f - 1.0f) * tangents;
    Vec2 most(std::numeric_limits<float>::max()), least = -most;
    for (const Vec3& point : group) {
        const Vec3 local = glm::conjugate(rotation) * (point - position);
        most = glm::min(most, Vec2(local) - lowSlope * local.z);
        least = glm::max(least, Vec2(local) - highSlope * local.z);
    }
    // Points at x = -9 and 9, 10 ahead, with slopes of -0.45 and 0.45, give a `most` of -4.5 and a
    // `least` of 4.5. The retreat needed is 9 / 0.9 = 10, and at 20 ahead they just fit.
    const Vec2 needed = (least - most) / (highSlope - lowSlope);
    // Without m_closeInTo this is 0 and the camera never advances; at distance 12 with 8 given, it
    // may advance 4.
    const float maxAdvance = std::max(distance - m_framing->m_closeInTo.value_or(distance), 0.0f);
    const float retreat = std::clamp(std::max(needed.x, needed.y), -maxAdvance, m_framing->m_maxRetreat);
    most -= lowSlope * retreat;
    least -= highSlope * retreat;

    // A group that is still too big overflows evenly.
    const Vec2 middle = (least + most) / 2.0f;
    // Clamping zero between the bounds gives the smallest slide, and none for a group that already
    // fits.
    return {glm::clamp(Vec2(0), glm::min(least, middle), glm::max(most, middle)), -retreat};
}

} // namespace engine
