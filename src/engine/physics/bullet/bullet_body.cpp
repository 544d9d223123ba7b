#include "engine/physics/bullet/bullet_body.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/bullet_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// Ragdoll parts turn as stiffly about every axis, and more so than their shape says: chains of them stay stable.
constexpr float RAGDOLL_INERTIA_SCALE = 3;
/// Metres and radians a second.
constexpr float SLEEPING_SPEED = 0.1f;

btEmptyShape s_noShape;

/// Bullet wants the share of speed lost in a second.
float Damping(float drag) {
    return 1 - std::exp(-drag);
}

} // namespace

BulletBody::BulletBody(const RigidBody& body) : btRigidBody(0, nullptr, &s_noShape), m_body(body) {
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    setSleepingThresholds(SLEEPING_SPEED, SLEEPING_SPEED);
}

BulletBody::~BulletBody() = default;

bool BulletBody::Rebuild() {
    std::vector<Collider*> solids;
    for (const auto& component : m_body.Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsRunning() && !collider->IsTrigger()) solids.push_back(collider);
    }
    if (solids.empty() && m_body.m_kinematic) return false;

    m_centre = solids.empty() ? Vec3(0) : solids[0]->Built().Centre();
    if (solids.size() > 1) {
        m_compound = std::make_unique<btCompoundShape>(false);
        for (Collider* solid : solids) {
            m_compound->addChildShape(ToBullet(Transform{solid->Built().Centre() - m_centre}), &solid->Built().Get());
        }
        setCollisionShape(m_compound.get());
    } else {
        setCollisionShape(solids.empty() ? &s_noShape : &solids[0]->Built().Get());
    }
    setFriction(solids.empty() ? 0 : solids[0]->m_friction);
    setDamping(Damping(m_body.m_drag), Damping(m_body.m_angularDrag));
    setAngularFactor(m_body.m_freezeRotation ? 0 : 1);
    // A ragdoll decides for itself when it rests.
    forceActivationState(m_body.m_ragdollPart ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    setDeactivationTime(0);
    UpdateMass();
    return true;
}

// A kinematic body is a static one that we move: it then has no velocity with which to fling what it meets.
void BulletBody::UpdateMass() {
    const float mass = m_body.m_kinematic ? 0 : m_body.m_mass;
    btVector3 inertia(mass, mass, mass);
    if (mass > 0 && getCollisionShape() != &s_noShape) getCollisionShape()->calculateLocalInertia(mass, inertia);
    if (m_body.m_ragdollPart) {
        inertia = btVector3(1, 1, 1) * RAGDOLL_INERTIA_SCALE * (inertia.x() + inertia.y() + inertia.z()) / 3;
    }
    setMassProps(mass, m_body.m_freezeRotation ? btVector3(0, 0, 0) : inertia);
    setGravity({0, m_body.m_useGravity ? -Physics::GRAVITY : 0, 0});
    updateInertiaTensor();
}

Transform BulletBody::PoseAt(float ahead) const {
    const Quat from = m_previous.m_rotation;
    const Quat to = glm::dot(from, m_pose.m_rotation) < 0 ? -m_pose.m_rotation : m_pose.m_rotation;
    return {glm::mix(m_previous.m_position, m_pose.m_position, ahead), glm::normalize(from * (1 - ahead) + to * ahead)};
}

void BulletBody::Teleport(const Transform& pose) {
    m_previous = m_pose = {pose.m_position, glm::normalize(pose.m_rotation)};
    WriteTransform();
}

void BulletBody::Turn(Quat rotation) {
    m_previous.m_rotation = m_pose.m_rotation = glm::normalize(rotation);
    WriteTransform();
}

void BulletBody::WriteTransform() {
    setCenterOfMassTransform(ToBullet(Transform{m_pose.Apply(m_centre), m_pose.m_rotation}));
}

void BulletBody::RecordStep() {
    m_previous = m_pose;
    m_pose.m_rotation = FromBullet(getWorldTransform().getRotation());
    m_pose.m_position = FromBullet(getCenterOfMassPosition()) - m_pose.m_rotation * m_centre;
}

} // namespace engine
