#pragma once

#include "engine/render/particle_system.h"

// The bursts that the battle's effects are made of.
namespace content::particles {

/// Balls of dust about `size` metres across, which billow and shrink away.
engine::ParticleSettings Puff(int count, float size);
engine::ParticleSettings Stars(int count);
engine::ParticleSettings Confetti();
engine::ParticleSettings Streamers();

/// Adds a child that plays the burst as soon as it is active.
void AddPlaying(engine::Object& parent, engine::ParticleSettings settings, engine::Vec3 position = {});

} // namespace content::particles
