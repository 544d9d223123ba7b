#pragma once

#include "content/characters/humanoid_meshes.h"
#include "engine/animation/animator.h"

namespace content {

/// Adds the animator that moves the rig's bones below `skeleton`, and answers to an agent's parameters. Its timing
/// depends on where it stands, so that an army does not move as one.
engine::Animator& AddHumanoidAnimator(engine::Object& skeleton, Outfit outfit);

} // namespace content
