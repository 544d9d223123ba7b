#pragma once

#include "engine/physics/active_ragdoll.h"
#include "engine/physics/bullet/bullet_body.h"
#include "engine/physics/bullet/bullet_world.h"

// Each of these is in the world for as long as it lives, which must not be longer than its bodies are.
namespace engine {

/// The ball joint between two ragdoll parts.
class BulletSocket {
public:
    /// `joint` is the child's origin, in metres from the parent's along the parent's axes.
    BulletSocket(BulletWorld& world, BulletBody& parent, BulletBody& child, Vec3 joint, const JointLimits& limits);
    ~BulletSocket() { m_world.Remove(m_constraint); }

private:
    BulletWorld& m_world;
    btConeTwistConstraint m_constraint;
};

/// Keeps a point of a body near a point of the world.
class BulletTether {
public:
    /// `anchor` is in metres from the body's origin along its axes.
    BulletTether(BulletWorld& world, BulletBody& body, Vec3 anchor, float slack);
    ~BulletTether() { m_world.Remove(m_constraint); }

    void MoveTo(Vec3 point);

private:
    BulletWorld& m_world;
    btGeneric6DofConstraint m_constraint;
};

} // namespace engine
