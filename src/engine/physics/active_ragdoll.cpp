// Which parts are simulated, and where they are drawn. The forces on them are in ragdoll_drive.cpp.
#include "engine/physics/active_ragdoll.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/ragdoll_part.h"

namespace engine {
namespace {

/// From this pin weight up, limbs would follow their bones anyway.
constexpr float FIRM_PIN_WEIGHT = 0.85f;
constexpr float EASE_SECONDS = 0.2f;

} // namespace

// Defined here, as m_parts needs the full type of Part, which the header only declares.
ActiveRagdoll::ActiveRagdoll() = default;

ActiveRagdoll::~ActiveRagdoll() = default;

void ActiveRagdoll::OnCreate() {
    // All parts of one ragdoll share a group number that differs from those of the ragdolls
    // created before it.
    const int group = ++Physics::Get().m_lastGroup;
    for (const Muscle& muscle : m_muscles) {
        RigidBody& body = *muscle.m_body;
        body.m_ragdollPart = body.m_carried = true;
        body.m_bullet->m_group = group;
        body.m_bullet->m_meetsOnlyStatics = !muscle.m_meetsRagdolls;
        // A ragdoll that has lost a part cannot go on.
        body.m_leaving.Subscribe(*this, [this] {
            if (IsRunning()) SetEnabled(false);
        });
        // m_parts runs parallel to m_muscles, so one index serves both. It keeps plain pointers,
        // which is why each body must last as long as the ragdoll.
        m_parts.push_back({&body, body.m_bullet.get(), &body.Owner()});
    }
}

void ActiveRagdoll::OnEnable() {
    Physics::Get().m_ragdolls.push_back(this);
}

void ActiveRagdoll::OnDisable() {
    Simulate(Simulated::NOTHING);
    std::erase(Physics::Get().m_ragdolls, this);
}

void ActiveRagdoll::SetMode(Mode mode) {
    const bool disabled = mode == Mode::DISABLED;
    // Only crossing into or out of DISABLED needs work here. A change between ACTIVE and KINEMATIC
    // is just stored, and takes effect when ChooseParts next runs.
    if ((std::exchange(m_mode, mode) == Mode::DISABLED) == disabled) return;
    if (disabled) Simulate(Simulated::NOTHING);
    for (const Muscle& muscle : m_muscles) {
        if (auto* collider = muscle.m_body->Owner().Get<Collider>()) collider->SetEnabled(!disabled);
    }
}

// The mode is forced to ACTIVE so that a DISABLED ragdoll gets its colliders back. A second call
// returns early and leaves the timers alone.
void ActiveRagdoll::Kill() {
    if (std::exchange(m_dead, true)) return;
    SetMode(Mode::ACTIVE);
    m_limpSeconds = m_stillSeconds = 0;
}

// Death outranks the mode. For a living ragdoll in ACTIVE mode, a pin weight of 0.9 needs the
// trunk alone, and 0.4 the limbs as well.
ActiveRagdoll::Simulated ActiveRagdoll::Needed() const {
    if (m_dead) return m_resting ? Simulated::NOTHING : Simulated::EVERYTHING;
    if (m_mode != Mode::ACTIVE) return Simulated::NOTHING;
    return m_pinWeight >= FIRM_PIN_WEIGHT ? Simulated::TRUNK : Simulated::EVERYTHING;
}

void ActiveRagdoll::ChooseParts() {
    // Waking must come before Simulate, since Needed asks for nothing while a dead ragdoll rests.
    if (m_resting && std::ranges::any_of(m_parts, [](const Part& part) { return part.m_body->m_pushed; })) {
        m_resting = false;
        m_limpSeconds = m_stillSeconds = 0;
    }
    Simulate(Needed());
}

void ActiveRagdoll::Simulate(Simulated simulated) {
    if (std::exchange(m_simulated, simulated) == simulated) return;
    m_bonesRead = false;
    for (int i = 0; i < std::ssize(m_parts); ++i) {
        // This relies on the order of the enumerators. Going from TRUNK to EVERYTHING lets in just
        // the limbs; parents have lower indices, so Enter finds a part's parent already in place.
        const bool wanted = simulated >= (m_muscles[i].m_limb ? Simulated::EVERYTHING : Simulated::TRUNK);
        if (wanted != m_parts[i].m_simulated) wanted ? Enter(i) : Leave(i);
    }
}

// A part joins in as it was drawn on its parent, and moving with it.
void ActiveRagdoll::Enter(int index) {
    Part& part = m_parts[index];
    const Muscle& muscle = m_muscles[index];
    part.m_simulated = true;
    part.m_body->m_carried = false;
    part.m_body->Reconcile();
    // The first part has no joint; it starts with the velocity of the body that carries the
    // skeleton, or at rest without one.
    if (muscle.m_parent < 0) {
        part.m_body->SetVelocity(m_root ? m_root->Velocity() : Vec3(0));
        return part.m_body->SetAngularVelocity(Vec3(0));
    }
    const Part& parent = m_parts[muscle.m_parent];
    const Transform& local = part.m_object->Local();
    // The local position is in the parent's scaled units: 0.5 along y under a scale of 2 puts the
    // joint 1 away.
    const Vec3 joint = local.m_position * parent.m_object->Global().m_scale;
    part.m_bullet->Teleport(parent.m_bullet->Pose() * Transform{joint, local.m_rotation});
    part.m_body->SetVelocity(parent.m_body->Velocity());
    part.m_body->SetAngularVelocity(parent.m_body->AngularVelocity());
    if (!part.m_body->m_inSimulation || !parent.m_body->m_inSimulation) return;
    part.m_socket = std::make_unique<BulletSocket>(*Physics::Get().m_bullet, *parent.m_bullet, *part.m_bullet, joint,
                                                   muscle.m_limits);
}

void ActiveRagdoll::Leave(int index) {
    Part& part = m_parts[index];
    part.m_simulated = false;
    part.m_socket.reset();
    part.m_body->m_carried = true;
    part.m_body->Reconcile();
    part.m_body->SetVelocity(Vec3(0));
    // The pose as last drawn, from which PlacePart eases back to the bone.
    part.m_released = part.m_object->Local();
    part.m_easeLeft = EASE_SECONDS;
}

// The hips are placed straight away, for whoever compares them with the root during the frame.
void ActiveRagdoll::AfterSteps(float ahead) {
    m_ahead = ahead;
    m_bonesRead = false;
    if (m_simulated != Simulated::NOTHING) PlacePart(0);
}

void ActiveRagdoll::OnLateFrame() {
    // A resting ragdoll has nothing simulated, so placing its parts would pull them off the ground
    // and back to the animation.
    if (m_resting) return;
    for (int i = 0; i < std::ssize(m_parts); ++i) PlacePart(i);
}

// Only the hips take their position from physics, so a strained joint never shows as a gap.
void ActiveRagdoll::PlacePart(int index) {
    Part& part = m_parts[index];
    const int parent = m_muscles[index].m_parent;
    Object& object = *part.m_object;
    if (part.m_simulated) {
        const Transform pose = part.m_bullet->PoseAt(m_ahead);
        return parent < 0 ? object.SetPose(pose.m_position, pose.m_rotation) : object.SetRotation(pose.m_rotation);
    }

    const Object& bone = *m_muscles[index].m_bone;
    if (parent < 0) {
        object.SetPose(bone.Position(), bone.Rotation());
    } else {
        object.SetLocalRotation(bone.Local().m_rotation);
    }
    if (part.m_easeLeft <= 0) return;
    part.m_easeLeft -= Time().m_delta;
    // Halfway, with 0.1 s left, `kept` is 0.5. The bone's rotation is written anew each frame
    // before this mix, so the eases do not pile up.
    const float kept = glm::smoothstep(0.0f, EASE_SECONDS, part.m_easeLeft);
    if (parent < 0) object.SetLocalPosition(glm::mix(object.Local().m_position, part.m_released.m_position, kept));
    object.SetLocalRotation(glm::slerp(object.Local().m_rotation, part.m_released.m_rotation, kept));
}

} // namespace engine
