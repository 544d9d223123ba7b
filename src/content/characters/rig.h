#pragma once

#include <array>
#include <string>

#include "engine/scene/math.h"

// The humanoid skeleton that ragdolls, meshes and clips share: a 1.8 m toy that faces +z with its feet on y = 0.
// At rest its arms hang down and no bone is turned, so every bone's axes are the character's own.
namespace content::rig {

/// A parent comes before its children.
enum BoneId {
    HIPS,
    CHEST,
    HEAD,
    LEFT_UPPER_ARM,
    LEFT_LOWER_ARM,
    RIGHT_UPPER_ARM,
    RIGHT_LOWER_ARM,
    LEFT_UPPER_LEG,
    LEFT_LOWER_LEG,
    RIGHT_UPPER_LEG,
    RIGHT_LOWER_LEG,
    BONE_COUNT
};

inline constexpr int NO_PARENT = -1;

/// Positions are in the character's space, at rest.
struct Bone {
    const char* m_name;
    int m_parent;
    /// The bone's origin, where it hinges on its parent.
    engine::Vec3 m_joint;
    // Its capsule, which stands along y: the centre, the radius and the distance between the two end spheres.
    engine::Vec3 m_centre;
    float m_radius;
    float m_length;
};

inline const std::array<Bone, BONE_COUNT> BONES{{
    {"Hips", NO_PARENT, {0, 0.62f, 0}, {0, 0.64f, 0}, 0.22f, 0.02f},
    {"Chest", HIPS, {0, 0.74f, 0}, {0, 0.95f, 0}, 0.27f, 0.04f},
    {"Head", CHEST, {0, 1.18f, 0}, {0, 1.46f, 0}, 0.30f, 0.02f},
    {"LeftUpperArm", CHEST, {-0.34f, 1.08f, 0}, {-0.34f, 0.97f, 0}, 0.10f, 0.16f},
    {"LeftLowerArm", LEFT_UPPER_ARM, {-0.34f, 0.86f, 0}, {-0.34f, 0.73f, 0}, 0.10f, 0.18f},
    {"RightUpperArm", CHEST, {0.34f, 1.08f, 0}, {0.34f, 0.97f, 0}, 0.10f, 0.16f},
    {"RightLowerArm", RIGHT_UPPER_ARM, {0.34f, 0.86f, 0}, {0.34f, 0.73f, 0}, 0.10f, 0.18f},
    {"LeftUpperLeg", HIPS, {-0.14f, 0.56f, 0}, {-0.14f, 0.44f, 0}, 0.115f, 0.14f},
    {"LeftLowerLeg", LEFT_UPPER_LEG, {-0.14f, 0.32f, 0}, {-0.14f, 0.19f, 0}, 0.115f, 0.13f},
    {"RightUpperLeg", HIPS, {0.14f, 0.56f, 0}, {0.14f, 0.44f, 0}, 0.115f, 0.14f},
    {"RightLowerLeg", RIGHT_UPPER_LEG, {0.14f, 0.32f, 0}, {0.14f, 0.19f, 0}, 0.115f, 0.13f},
}};

/// The middle of a fist, in its lower arm's space. What it holds points along +z.
inline const engine::Vec3 HAND{0, -0.23f, 0};

/// A bone's joint in its parent's space.
inline engine::Vec3 LocalJoint(int bone) {
    const int parent = BONES[bone].m_parent;
    return BONES[bone].m_joint - (parent == NO_PARENT ? engine::Vec3(0) : BONES[parent].m_joint);
}

/// The path of a bone's object below the one that holds the animator, such as "Hips/Chest/Head".
inline std::string Path(int bone) {
    const int parent = BONES[bone].m_parent;
    return (parent == NO_PARENT ? "" : Path(parent) + "/") + BONES[bone].m_name;
}

} // namespace content::rig
