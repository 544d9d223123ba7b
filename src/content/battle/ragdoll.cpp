/*
 * Builds the humanoid's bone tree twice from one table: a bare skeleton for the animator, and a
 * copy whose parts carry a rigid body and a capsule each. A muscle for each bone ties the body to
 * the skeleton's bone of the same index. The skeleton, the parts and the muscles all keep the
 * table's order, and callers rely on it when they index them by bone.
 */
#include "content/battle/ragdoll.h"

#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace content {
namespace {

using engine::Euler;
using engine::JointLimits;
using engine::Object;

constexpr float PART_MASS = 7;
/// Keeps a body that is sent flying within the fight.
constexpr float PART_DRAG = 0.45f;

// Left and right limbs share their ranges and mirror the sign of the z angle: -25 and 25 for the
// upper arms, -12 and 12 for the upper legs.
JointLimits LimitsOf(int bone) {
    switch (bone) {
        case rig::CHEST: return {Euler(10, 0, 0), 35, 25, 45};
        case rig::HEAD: return {engine::NO_ROTATION, 35, 25, 45};
        case rig::LEFT_UPPER_ARM: return {Euler(-50, 0, -25), 125, 85, 70};
        case rig::RIGHT_UPPER_ARM: return {Euler(-50, 0, 25), 125, 85, 70};
        case rig::LEFT_LOWER_ARM:
        case rig::RIGHT_LOWER_ARM: return {Euler(-55, 0, 0), 65, 25, 30};
        case rig::LEFT_UPPER_LEG: return {Euler(-20, 0, -12), 70, 35, 25};
        case rig::RIGHT_UPPER_LEG: return {Euler(-20, 0, 12), 70, 35, 25};
        // The lower legs end up here, and so do the hips, which have no case of their own.
        default: return {Euler(55, 0, 0), 60, 15, 15};
    }
}

RigObjects AddRig(Object& owner) {
    RigObjects objects{};
    for (int bone = 0; bone < rig::BONE_COUNT; ++bone) {
        const int parent = rig::BONES[bone].m_parent;
        // A parent has to come before its children in the table, since its entry is still null
        // until its own turn.
        Object& above = parent == rig::NO_PARENT ? owner : *objects[parent];
        objects[bone] = &above.AddChild(rig::BONES[bone].m_name, rig::LocalJoint(bone));
    }
    return objects;
}

} // namespace

Ragdoll BuildRagdoll(Object& unit, Object& skeletonOwner) {
    Object& owner = unit.AddChild("Ragdoll");
    owner.SetLayer(Layer::RAGDOLL);
    const Ragdoll built{owner.Add<engine::ActiveRagdoll>(), AddRig(skeletonOwner), AddRig(owner)};
    for (int index = 0; index < rig::BONE_COUNT; ++index) {
        const rig::Bone& bone = rig::BONES[index];
        Object& part = *built.m_parts[index];
        auto& body = part.Add<engine::RigidBody>(PART_MASS);
        body.m_drag = PART_DRAG;
        // The part's origin is its joint, so the capsule's centre is taken relative to that.
        part.Add<engine::Collider>(engine::Shape::Capsule(bone.m_radius, bone.m_length, bone.m_centre - bone.m_joint));
        // Pushed in bone order, so that the parent's bone index also finds the parent's muscle.
        // The limb test holds only while the arms and legs come after the head in that order.
        built.m_ragdoll.m_muscles.push_back({.m_body = body,
                                             .m_bone = built.m_bones[index],
                                             .m_parent = bone.m_parent,
                                             .m_limb = index > rig::HEAD,
                                             .m_meetsRagdolls = index == rig::CHEST || index == rig::HEAD,
                                             .m_limits = LimitsOf(index)});
    }
    // Set after the loop, when all the muscles are in the list.
    built.m_ragdoll.SetMode(engine::ActiveRagdoll::Mode::KINEMATIC);
    return built;
}

} // namespace content
