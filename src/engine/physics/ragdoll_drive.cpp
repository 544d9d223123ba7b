// The pins and muscles of an active ragdoll. They work on velocities, which stays stable at any stiffness.
#include <algorithm>

#include "engine/physics/ragdoll_part.h"

namespace engine {
namespace {

/// Every `PIN_INTERVAL` seconds a full pin replaces this share of a part's velocity.
constexpr float PIN_SHARE = 0.5f;
constexpr float PIN_INTERVAL = 0.01f;
/// In newton metre seconds a radian: what resists a joint's turning, alive and dead.
constexpr float MUSCLE_DAMPING = 5;
constexpr float LIMP_DAMPING = 1;
/// Below this pin weight the muscles slacken too, so that a body that is knocked flying flops about.
constexpr float FULL_TONE_PIN_WEIGHT = 0.4f;

// No part goes faster, whatever hits it; in metres and radians a second.
constexpr float MAX_SPEED = 22;
constexpr float MAX_SPIN = 22;

// A dead ragdoll rests once no part has passed a speed for a while. The speed allowed grows, so that none can
// twitch for ever.
constexpr float RESTING_SPEED = 0.15f;
constexpr float RESTING_SPEED_GROWTH = 0.1f;
constexpr float RESTING_SECONDS = 0.3f;

Vec3 Limit(Vec3 v, float length) {
    const float squared = LengthSquared(v);
    return squared > length * length ? v * (length / std::sqrt(squared)) : v;
}

/// The axis of the shortest turn from one rotation to another, as long as the turn's chord: its angle, if small.
Vec3 TurnBetween(Quat from, Quat to) {
    const Quat turn = to * glm::conjugate(from);
    return Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.0f : 2.0f);
}

Vec3 Velocity(const BulletBody& body) {
    return FromBullet(body.getLinearVelocity());
}

Vec3 Spin(const BulletBody& body) {
    return FromBullet(body.getAngularVelocity());
}

} // namespace

void ActiveRagdoll::Drive(float seconds) {
    if (m_simulated == Simulated::NOTHING) return;
    if (m_dead) {
        WatchForRest(seconds);
    } else {
        if (!std::exchange(m_bonesRead, true)) ReadBones();
        Pin(seconds);
    }
    if (m_simulated == Simulated::EVERYTHING) Flex(seconds);
    for (const Part& part : m_parts) {
        if (!part.m_simulated) continue;
        part.m_bullet->setLinearVelocity(ToBullet(Limit(Velocity(*part.m_bullet), MAX_SPEED)));
        part.m_bullet->setAngularVelocity(ToBullet(Limit(Spin(*part.m_bullet), MAX_SPIN)));
    }
}

// The skeleton moves once a frame but the root moves every step, so the bones are measured from the root.
void ActiveRagdoll::ReadBones() {
    const Vec3 origin = m_root ? m_root->Owner().Position() : Vec3(0);
    for (size_t i = 0; i < m_parts.size(); ++i) {
        Part& part = m_parts[i];
        if (!part.m_simulated) continue;
        const Transform& bone = m_muscles[i].m_bone->Global();
        part.m_targetCentre = bone.m_position - origin + bone.m_rotation * part.m_bullet->Centre();
        part.m_targetRotation = bone.m_rotation;
    }
}

void ActiveRagdoll::Pin(float seconds) {
    const float squared = Clamp01(m_pinWeight) * Clamp01(m_pinWeight);
    const float share = 1 - std::pow(1 - PIN_SHARE * squared * squared, seconds / PIN_INTERVAL);
    const Vec3 origin = m_root ? m_root->Position() + m_root->Velocity() * seconds : Vec3(0);
    for (const Part& part : m_parts) {
        if (!part.m_simulated) continue;
        BulletBody& body = *part.m_bullet;
        const Vec3 velocity = (origin + part.m_targetCentre - FromBullet(body.getCenterOfMassPosition())) / seconds;
        const Vec3 spin = TurnBetween(body.Pose().m_rotation, part.m_targetRotation) / seconds;
        body.setLinearVelocity(ToBullet(glm::mix(Velocity(body), Limit(velocity, MAX_SPEED), share)));
        body.setAngularVelocity(ToBullet(glm::mix(Spin(body), Limit(spin, MAX_SPIN), share)));
    }
}

// A damped spring in each joint, solved implicitly. It pushes equally on both parts, so it cannot hold them up.
void ActiveRagdoll::Flex(float seconds) {
    const float tone = m_dead ? 0 : Clamp01(m_pinWeight / FULL_TONE_PIN_WEIGHT);
    const float spring = m_muscleSpring * tone;
    const float resistance = glm::mix(LIMP_DAMPING, MUSCLE_DAMPING, tone) + spring * seconds;
    for (size_t i = 1; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        const Part& parent = m_parts[m_muscles[i].m_parent];
        BulletBody& a = *parent.m_bullet;
        BulletBody& b = *part.m_bullet;
        const Quat wanted = a.Pose().m_rotation * glm::conjugate(parent.m_targetRotation) * part.m_targetRotation;
        const Vec3 torque = TurnBetween(b.Pose().m_rotation, wanted) * spring - (Spin(b) - Spin(a)) * resistance;
        const float giveA = a.getInvInertiaDiagLocal().x(), giveB = b.getInvInertiaDiagLocal().x();
        const Vec3 impulse = torque * seconds / (1 + (giveA + giveB) * resistance * seconds);
        a.setAngularVelocity(ToBullet(Spin(a) - impulse * giveA));
        b.setAngularVelocity(ToBullet(Spin(b) + impulse * giveB));
    }
}

void ActiveRagdoll::WatchForRest(float seconds) {
    m_limpSeconds += seconds;
    const float limit = RESTING_SPEED + RESTING_SPEED_GROWTH * m_limpSeconds;
    const bool still = std::ranges::all_of(
        m_parts, [&](const Part& part) { return LengthSquared(Velocity(*part.m_bullet)) < limit * limit; });
    m_stillSeconds = still ? m_stillSeconds + seconds : 0;
    m_resting = m_stillSeconds > RESTING_SECONDS;
}

} // namespace engine
