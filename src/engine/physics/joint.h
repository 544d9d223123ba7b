#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"

namespace engine {

class BulletTether;

/// Lets another body carry the `RigidBody` of this object. The load does not pull back on its carrier.
class Joint : public Component {
public:
    enum class Motion {
        /// Held rigidly, as it lay when it was joined. This costs no simulation.
        LOCKED,
        /// The anchor stays within `m_linearLimit` of where the carrier took hold.
        LIMITED,
        FREE
    };

    Joint();
    ~Joint() override;

    RigidBody* ConnectedBody() const { return m_connected.Get(); }
    /// Takes hold where the two objects are now; null lets go.
    void SetConnectedBody(RigidBody* body);
    Motion LinearMotion() const { return m_motion; }
    /// On all three axes.
    void SetLinearMotion(Motion motion);
    Vec3 WorldAnchor() const { return Owner().Global().Apply(m_anchor); }

    /// In the object's space.
    Vec3 m_anchor{0};
    float m_linearLimit = 0.1f;

private:
    void OnCreate() override;
    void OnEnable() override { Refit(); }
    void OnDisable() override { Refit(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    bool Holds(Motion motion) const { return IsRunning() && m_connected && m_motion == motion; }
    void Refit();

    Ref<RigidBody> m_connected;
    Motion m_motion = Motion::FREE;
    bool m_welded = false;
    /// The object's pose in its carrier's space.
    Transform m_grip;
    std::unique_ptr<BulletTether> m_tether;
};

} // namespace engine
