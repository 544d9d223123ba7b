#pragma once

#include "engine/animation/clip.h"

namespace content {

/// An arm or a leg, in degrees. The numbers mean the same on either side of the body.
struct Limb {
    /// Swung forwards from hanging; 180 is straight up.
    float m_forward = 0;
    /// Away from the body's side.
    float m_out = 0;
    /// At the elbow or the knee.
    float m_bend = 0;
    /// Turned towards the other side, about the vertical.
    float m_across = 0;
};

struct Limbs {
    Limb m_left, m_right;

    static Limbs Both(Limb limb) { return {limb, limb}; }
    Limbs Swapped() const { return {m_right, m_left}; }
};

/// Turns are (pitch, yaw, roll): forwards, to the right, and leaning to the left.
struct Trunk {
    /// Metres above the standing height.
    float m_rise = 0;
    engine::Vec3 m_hips{0};
    engine::Vec3 m_chest{0};
    engine::Vec3 m_head{0};
};

/// The whole humanoid rig at one moment.
struct Pose {
    Trunk m_trunk;
    Limbs m_arms;
    Limbs m_legs;
};

/// A clip that passes through the poses and ends at the last.
engine::Clip PoseClip(const std::vector<engine::Key<Pose>>& keys);
/// A loop that returns to its first pose at `seconds`, with that pose's ease.
engine::Clip PoseLoop(float seconds, std::vector<engine::Key<Pose>> keys);

} // namespace content
