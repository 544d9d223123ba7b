#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace content {

/// The height at which a rider's hips sit.
inline constexpr float SADDLE_HEIGHT = 1.42f;

struct Horse {
    engine::Animator& m_animator;
    /// Its material's colour gives the team.
    engine::MeshRenderer& m_body;
};

/// Adds a horse that stands on the object's origin and faces +z. The trigger "StartRunning" makes it gallop.
Horse AddHorse(engine::Object& root);

} // namespace content
