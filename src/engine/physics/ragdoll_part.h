#pragma once

#include "engine/physics/active_ragdoll.h"
#include "engine/physics/bullet/constraints.h"

namespace engine {

/// What a ragdoll keeps for each muscle. The pointers hold while the ragdoll is running.
struct ActiveRagdoll::Part {
    RigidBody* m_body;
    BulletBody* m_bullet;
    Object* m_object;
    /// To its parent, while it is simulated.
    std::unique_ptr<BulletSocket> m_socket;
    bool m_simulated = false;

    // The bone, as this frame's steps chase it. The centre is measured from the root.
    Vec3 m_targetCentre{0};
    Quat m_targetRotation = NO_ROTATION;

    /// The local pose in which physics let it go, and the seconds left of easing from that into the animation.
    Transform m_released;
    float m_easeLeft = 0;
};

} // namespace engine
