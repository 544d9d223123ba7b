/*
 * Keeps an object and its Bullet body in step, both ways. Forces pile up in m_linear and m_angular
 * until BeforeStep() turns them into velocity. FollowObject() compares the object with m_placed
 * and passes a move by hand to Bullet, while PlaceObject() writes the simulated pose back. A
 * change of shape or of kinematic state goes through Reconcile(), which takes the body out of the
 * world before it is rebuilt.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/bullet_body.h"
#include "engine/physics/bullet/bullet_world.h"

namespace engine {
namespace {

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::FORCE || mode == ForceMode::IMPULSE;
}

} // namespace

RigidBody::RigidBody(float mass) : m_mass(mass), m_bullet(std::make_unique<BulletBody>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    Physics::Get().m_bodies.push_back(this);
    m_changed = true;
}

void RigidBody::OnDisable() {
    m_leaving.Raise();
    std::erase(Physics::Get().m_bodies, this);
    Reconcile();
}

void RigidBody::SetMass(float mass) {
    m_mass = mass;
    if (m_inSimulation) m_bullet->UpdateMass();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_kinematic, kinematic) == kinematic) return;
    // Speed and waiting pushes are dropped, so a body that is released later starts from rest.
    m_bullet->setLinearVelocity({0, 0, 0});
    m_bullet->setAngularVelocity({0, 0, 0});
    m_linear = m_angular = {};
    m_changed = true;
    if (m_inSimulation) Reconcile();
}

void RigidBody::SetUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    if (!m_inSimulation) return;
    m_bullet->UpdateMass();
    // Bullet does not move a sleeping body, so without this one at rest could hang in the air when
    // gravity comes on.
    m_bullet->activate();
}

Vec3 RigidBody::Position() const {
    const Vec3 drawn = Owner().Position();
    // An object moved by hand reports its own position until FollowObject() has passed the move
    // on.
    return IsMovedByPhysics() && (m_ragdollPart || drawn == m_placed.m_position) ? m_bullet->Pose().m_position : drawn;
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(m_bullet->getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (m_kinematic) return;
    m_bullet->setLinearVelocity(ToBullet(velocity));
    m_bullet->activate();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(m_bullet->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (m_kinematic || m_freezeRotation) return;
    m_bullet->setAngularVelocity(ToBullet(velocity));
    m_bullet->activate();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    Add(m_linear, force, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    Add(m_angular, torque, mode);
}

void RigidBody::Add(Push& push, Vec3 amount, ForceMode mode) {
    if (m_kinematic) return;
    // A force of 10 N over a step of 0.02 s stores a momentum of 0.2, which BeforeStep() turns
    // into 0.1 m/s for 2 kg. An impulse of 10 is stored whole and gives 5 m/s.
    const bool lasting = mode == ForceMode::FORCE || mode == ForceMode::ACCELERATION;
    (DependsOnMass(mode) ? push.m_momentum : push.m_velocity) += amount * (lasting ? Time().m_physicsStep : 1);
    m_pushed = true;
}

void RigidBody::Reconcile() {
    BulletWorld& world = *Physics::Get().m_bullet;
    m_changed = false;
    if (m_inSimulation) world.Remove(*m_bullet);
    m_inSimulation = IsRunning() && !m_carried && m_bullet->Rebuild();
    if (!m_inSimulation) return;
    m_placed = Owner().Global();
    m_bullet->Teleport(m_placed);
    m_inSimulation = world.Add(*m_bullet);
}

void RigidBody::BeforeStep() {
    if (m_changed) Reconcile();
    FollowObject();
    // Setting a velocity wakes the body, so one that nothing has pushed is left asleep.
    if (!std::exchange(m_pushed, false)) return;
    // Emptied even if the body cannot use them, or pushes on a carried body would all act at once
    // when it is let go.
    const Push linear = std::exchange(m_linear, {});
    const Push angular = std::exchange(m_angular, {});
    if (!IsMovedByPhysics()) return;
    const Vec3 spin = FromBullet(m_bullet->getInvInertiaTensorWorld() * ToBullet(angular.m_momentum));
    SetVelocity(Velocity() + linear.m_velocity + linear.m_momentum / m_mass);
    SetAngularVelocity(AngularVelocity() + angular.m_velocity + spin);
}

void RigidBody::FollowObject() {
    if (!m_inSimulation || m_ragdollPart) return;
    const Transform& pose = Owner().Global();
    if (pose.m_position != m_placed.m_position) {
        m_bullet->Teleport(pose);
    } else if (pose.m_rotation != m_placed.m_rotation) {
        m_bullet->Turn(pose.m_rotation);
    } else {
        return;
    }
    m_placed = pose;
    Physics::Get().m_bullet->Moved(*m_bullet);
}

void RigidBody::PlaceObject(float ahead) {
    if (!IsMovedByPhysics() || m_ragdollPart) return;
    // A move by hand since the step must go in first, or the lines below would overwrite it.
    FollowObject();
    const Transform pose = m_interpolate ? m_bullet->PoseAt(ahead) : m_bullet->Pose();
    Owner().SetPosition(pose.m_position);
    if (!m_freezeRotation) Owner().SetRotation(pose.m_rotation);
    // Read back and not copied from the simulation, as rounding through a parent could look like a
    // move by hand.
    m_placed = Owner().Global();
}

} // namespace engine
