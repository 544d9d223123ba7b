/*
 * Joins bodies with Bullet constraints that enter the world once their limits are set; points
 * given from an object's origin are shifted by `Centre()`, because Bullet measures frames from the
 * centre of mass.
 */
#include "engine/physics/bullet/constraints.h"

namespace engine {
namespace {

/// A cone-twist joint twists about the x of its frames, and parts lie along y.
btTransform SocketFrame(Vec3 pivot, Quat turn) {
    return ToBullet(Transform{pivot, turn * glm::angleAxis(PI / 2, FORWARD)});
}

} // namespace

BulletSocket::BulletSocket(BulletWorld& world, BulletBody& parent, BulletBody& child, Vec3 joint,
                           const JointLimits& limits)
    : m_world(world),
      m_constraint(parent, child, SocketFrame(joint - parent.Centre(), limits.m_middle),
                   SocketFrame(-child.Centre(), NO_ROTATION)) {
    m_constraint.setLimit(glm::radians(limits.m_roll), glm::radians(limits.m_pitch), glm::radians(limits.m_twist));
    m_world.Add(m_constraint);
}

// With this constructor the tethered body is Bullet's body B and the fixed world is A, so `MoveTo`
// shifts frame A.
BulletTether::BulletTether(BulletWorld& world, BulletBody& body, Vec3 anchor, float slack)
    : m_world(world), m_constraint(body, ToBullet(Transform{anchor - body.Centre()}), true) {
    // The slack holds along each axis separately: at 0.1, a corner of the range lies about 0.17
    // away.
    m_constraint.setLinearLowerLimit(ToBullet(Vec3(-slack)));
    m_constraint.setLinearUpperLimit(ToBullet(Vec3(slack)));
    m_world.Add(m_constraint);
}

void BulletTether::MoveTo(Vec3 point) {
    m_constraint.getFrameOffsetA() = ToBullet(Transform{point});
    // A sleeping body would not follow the moved point.
    m_constraint.getRigidBodyB().activate();
}

} // namespace engine
