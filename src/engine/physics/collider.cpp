/*
 * Lists a collider with the triggers while it is enabled, and has its body rebuilt when a solid
 * one comes or goes. Bounds and penetration tests share Built(), which makes the Bullet shape on
 * first use and keeps it. They take the simulation's pose where physics moves the object.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/bullet_body.h"
#include "engine/physics/bullet/bullet_shape.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/triggers.h"

namespace engine {

Collider::Collider(Shape shape, Role role) : m_shape(std::move(shape)), m_role(role) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    Physics::Get().m_triggers->Add(*this);
    TellBody();
}

// A solid collider on an object with no body gets a kinematic one.
void Collider::OnStart() {
    if (!IsTrigger() && !Owner().Get<RigidBody>()) Owner().Add<RigidBody>().SetKinematic(true);
    m_body = Owner().Get<RigidBody>();
}

void Collider::OnDisable() {
    Physics::Get().m_triggers->Remove(*this);
    TellBody();
}

void Collider::TellBody() {
    RigidBody* body = Owner().Get<RigidBody>();
    if (!body || IsTrigger()) return;
    // At once if it is simulated, as the shape may be about to go.
    body->m_changed = true;
    if (body->m_inSimulation) body->Reconcile();
}

BulletShape& Collider::Built() {
    if (!m_built) m_built = std::make_unique<BulletShape>(m_shape, Owner().Global().m_scale);
    return *m_built;
}

Transform Collider::Pose() {
    const RigidBody* body = m_body.Get();
    const Transform& pose = body && body->IsMovedByPhysics() ? body->m_bullet->Pose() : Owner().Global();
    return {pose.m_position + pose.m_rotation * Built().Centre(), pose.m_rotation};
}

Bounds Collider::WorldBounds() {
    // A move by hand must reach the simulation first, or Pose() could still return the old place.
    if (m_body) m_body->FollowObject();
    return Built().BoundsAt(Pose());
}

// The box test is cheap, and its WorldBounds() calls bring both bodies up to date before Pose()
// reads them.
bool Collider::Penetrates(Collider& other) {
    return WorldBounds().Overlaps(other.WorldBounds()) &&
           Physics::Get().m_bullet->Penetrate(Built(), Pose(), other.Built(), other.Pose());
}

} // namespace engine
