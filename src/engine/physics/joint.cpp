/*
 * Lets a carrier take a body along by one of two means. While the motion is LOCKED, Refit() takes
 * the body out of the simulation and OnLateFrame() sets the object's pose from the carrier's.
 * While it is LIMITED, OnPhysicsStep() builds a tether and moves it along with the carrier.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/constraints.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() = default;

// The tether is built on the Bullet body, so it must go before that body leaves the simulation.
void Joint::OnCreate() {
    if (RigidBody* body = Owner().Get<RigidBody>()) body->m_leaving.Subscribe(*this, [this] { m_tether.reset(); });
}

void Joint::SetConnectedBody(RigidBody* body) {
    m_connected = body;
    if (body) {
        const Transform& carrier = body->Owner().Global();
        // With the carrier turned 90 degrees about y and the object 120, the grip keeps a turn of
        // 30.
        m_grip = {carrier.Unapply(Owner().Position()), glm::conjugate(carrier.m_rotation) * Owner().Rotation()};
    }
    Refit();
}

void Joint::SetLinearMotion(Motion motion) {
    m_motion = motion;
    Refit();
}

void Joint::Refit() {
    m_tether.reset();
    RigidBody* body = Owner().Get<RigidBody>();
    const bool welded = Holds(Motion::LOCKED);
    if (std::exchange(m_welded, welded) == welded || !body) return;
    body->m_carried = welded;
    body->Reconcile();
}

void Joint::OnPhysicsStep() {
    // The carrier has gone without a call to SetConnectedBody(), so the body is let go here.
    if ((m_welded || m_tether) && !m_connected) return Refit();
    if (!Holds(Motion::LIMITED)) return;
    RigidBody* body = Owner().Get<RigidBody>();
    if (!body || !body->IsMovedByPhysics()) return m_tether.reset();
    const Vec3 anchor = m_anchor * Owner().Global().m_scale;
    if (!m_tether) {
        m_tether = std::make_unique<BulletTether>(*Physics::Get().m_bullet, *body->m_bullet, anchor, m_linearLimit);
    }
    const Transform held = m_connected->Owner().Global() * m_grip;
    m_tether->MoveTo(held.m_position + held.m_rotation * anchor);
}

void Joint::OnLateFrame() {
    // A child of its carrier goes along by itself.
    if (!Holds(Motion::LOCKED) || Owner().Parent() == &m_connected->Owner()) return;
    const Transform held = m_connected->Owner().Global() * m_grip;
    Owner().SetPose(held.m_position, held.m_rotation);
}

} // namespace engine
