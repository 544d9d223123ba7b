/*
 * Turns key poses given in body terms into clips of bone turns. BoneAngles works out one angle per
 * bone, PoseClip gathers them into a curve for each bone plus one for the hips' position, and
 * PoseLoop adds a closing key before it hands over to PoseClip. Key lists must not be empty.
 */
#include "content/characters/pose.h"

#include "content/characters/rig.h"

namespace content {
namespace {

using namespace engine;

std::array<Vec3, rig::BONE_COUNT> BoneAngles(const Pose& pose) {
    std::array<Vec3, rig::BONE_COUNT> angles{pose.m_trunk.m_hips, pose.m_trunk.m_chest, pose.m_trunk.m_head};
    // The lower bone is taken as upperBone + 1, so BoneId must keep each pair together.
    const auto set = [&](int upperBone, const Limb& limb, float bendSign) {
        // Left joints have negative x, so an m_out of 30 becomes a roll of -30 on the left and 30
        // on the right.
        const float side = glm::sign(rig::BONES[upperBone].m_joint.x);
        angles[upperBone] = {-limb.m_forward, -side * limb.m_across, side * limb.m_out};
        angles[upperBone + 1] = {bendSign * limb.m_bend, 0, 0};
    };
    set(rig::LEFT_UPPER_ARM, pose.m_arms.m_left, -1);
    set(rig::RIGHT_UPPER_ARM, pose.m_arms.m_right, -1);
    set(rig::LEFT_UPPER_LEG, pose.m_legs.m_left, 1);
    set(rig::RIGHT_UPPER_LEG, pose.m_legs.m_right, 1);
    return angles;
}

} // namespace

Clip PoseClip(const std::vector<Key<Pose>>& keys) {
    Curve<Vec3> hips;
    std::array<Curve<Vec3>, rig::BONE_COUNT> turns;
    for (const auto& [time, pose, ease] : keys) {
        hips.push_back({time, rig::LocalJoint(rig::HIPS) + UP * pose.m_trunk.m_rise, ease});
        const auto angles = BoneAngles(pose);
        for (int bone = 0; bone < rig::BONE_COUNT; ++bone) turns[bone].push_back({time, angles[bone], ease});
    }
    // The last key sets the length, so keys must be in order of time.
    Clip clip(keys.back().m_time);
    clip.Move(rig::Path(rig::HIPS), std::move(hips));
    for (int bone = 0; bone < rig::BONE_COUNT; ++bone) clip.Turn(rig::Path(bone), std::move(turns[bone]));
    return clip;
}

Clip PoseLoop(float seconds, std::vector<Key<Pose>> keys) {
    keys.push_back({seconds, keys.front().m_value, keys.front().m_ease});
    return PoseClip(keys).Loop();
}

} // namespace content
