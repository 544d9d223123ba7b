#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class BulletBody;

enum class ForceMode {
    /// Newtons, for exactly the next physics step.
    FORCE,
    /// The same, whatever the mass.
    ACCELERATION,
    IMPULSE,
    VELOCITY_CHANGE
};

/// Lets physics move its object, with the solid colliders of that object as its shape. Placing the object by
/// hand takes the body along.
class RigidBody : public Component {
public:
    /// In kilograms.
    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// A kinematic body stays where its object is put and ignores forces.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);

    /// Where the simulation has the object, which interpolation draws up to a step behind.
    Vec3 Position() const;
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::FORCE);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::FORCE);

    /// Draws the object between its last two steps, so that slow motion is smooth.
    bool m_interpolate = true;

    // These are read when the body enters the simulation.
    /// Physics never turns the object.
    bool m_freezeRotation = false;
    /// The rates, a second, at which speed and spin decay.
    float m_drag = 0;
    float m_angularDrag = 0.05f;

private:
    friend class ActiveRagdoll;
    friend class BulletBody;
    friend class Collider;
    friend class Joint;
    friend class Physics;

    /// What the next step is to add: the part that the mass resists, and the part that it does not.
    struct Push {
        Vec3 m_momentum{0};
        Vec3 m_velocity{0};
    };

    void OnEnable() override;
    void OnDisable() override;
    void Add(Push& push, Vec3 amount, ForceMode mode);
    /// Enters, leaves or re-enters the simulation, as the settings now call for.
    void Reconcile();
    void BeforeStep();
    void FollowObject();
    void PlaceObject(float ahead);
    bool IsMovedByPhysics() const { return m_inSimulation && !m_kinematic; }

    float m_mass;
    bool m_kinematic = false;
    bool m_useGravity = true;
    /// A joint or a ragdoll moves the object for now, so there is nothing to simulate.
    bool m_carried = false;
    /// Its ragdoll places the object.
    bool m_ragdollPart = false;
    bool m_inSimulation = false;
    bool m_changed = true;
    bool m_pushed = false;
    Push m_linear;
    Push m_angular;
    /// The object's pose as last seen here; any other means that it was placed by hand.
    Transform m_placed;
    std::unique_ptr<BulletBody> m_bullet;
    /// Lets constraints go before the body does.
    Event<> m_leaving;
};

} // namespace engine
