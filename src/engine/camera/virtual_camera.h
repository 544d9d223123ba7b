#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A view, kept as an orbit about a point so that a blend swings around its subject and never through it.
struct Shot {
    static Shot Blend(const Shot& from, const Shot& to, float share);

    Quat Rotation() const { return Euler(m_pitch, m_yaw, 0); }
    Vec3 Position() const { return m_focus - Rotation() * FORWARD * m_distance; }

    /// At the centre of the picture.
    Vec3 m_focus{0};
    float m_distance = 1;
    float m_pitch = 0;
    float m_yaw = 0;
    float m_fieldOfView = 50;
};

/// Keeps a virtual camera at an offset from the target that it looks at.
struct CameraFollow {
    Vec3 m_offset{0};
    /// Metres for each unit of the offset, along the world's axes.
    Vec3 m_offsetScale{1};
};

/// Straight runs between waypoints in world space.
class DollyPath : public Component {
public:
    /// `position` counts waypoints from 0.
    Vec3 PointAt(float position) const;

    /// At least one.
    std::vector<Vec3> m_waypoints;
};

/// Slides a virtual camera and backs it off, without turning it, no more than it takes to show a group.
struct CameraFraming {
    /// Gives the points to show.
    std::function<std::vector<Vec3>()> m_group;
    // The part of the viewport that they must lie in.
    Vec2 m_low{0.05f};
    Vec2 m_high{0.95f};
    float m_maxRetreat = 100;
    /// Seconds.
    float m_damping = 0.3f;
    /// With this, it also closes in on a group that leaves room, until it is this far from its target.
    std::optional<float> m_closeInTo = {};
};

/// A way of looking at the scene, which the `CameraRig` can show. It stands where its object is, unless it follows
/// its target or rides a dolly.
class VirtualCamera : public Component {
public:
    /// This frame's view, `seconds` after the last one. Without `seconds` nothing lags behind.
    Shot Compose(std::optional<float> seconds);

    float m_fieldOfView = 50;

    /// With no target it keeps to the point that it last looked at, or at first to its object's rotation.
    Ref<Object> m_lookAt;
    /// It looks at this camera's target instead of its own.
    Ref<VirtualCamera> m_aimsLike;
    Vec3 m_lookOffset{0};
    /// How far up the screen the target sits, from 0 to 1.
    float m_screenHeight = 0.5f;
    /// The seconds by which it trails a moving target.
    float m_damping = 0;
    /// It gives way along -z to a target that it would otherwise look down on more steeply than this.
    std::optional<float> m_maxPitch;
    /// Gives the degrees by which it swings up and over its target.
    std::function<float()> m_swing;

    std::optional<CameraFollow> m_follow;
    Ref<DollyPath> m_dolly;
    float m_dollyPosition = 0;
    std::optional<CameraFraming> m_framing;

private:
    /// The move that shows the whole group, along the camera's own axes.
    Vec3 FramingMove(Vec3 position, Quat rotation, float distance) const;

    std::optional<Vec3> m_target;
    float m_swung = 0;
    Vec3 m_framingMove{0};
};

} // namespace engine
