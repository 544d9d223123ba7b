#pragma once

#include <array>

#include "content/characters/rig.h"
#include "engine/physics/active_ragdoll.h"

namespace content {

using RigObjects = std::array<engine::Object*, rig::BONE_COUNT>;

struct Ragdoll {
    engine::ActiveRagdoll& m_ragdoll;
    /// The skeleton, for an animator to move.
    RigObjects m_bones;
    /// The bodies that chase it: hang the meshes on these.
    RigObjects m_parts;
};

/// Adds the humanoid's skeleton below `skeletonOwner`, and a ragdoll that follows it below `unit`, which must not
/// move with the skeleton. It starts out kinematic.
Ragdoll BuildRagdoll(engine::Object& unit, engine::Object& skeletonOwner);

} // namespace content
