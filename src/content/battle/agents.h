#pragma once

#include "battle/agents/flock_agent_pawn.h"

namespace content {

/// Special units are spawned this far above the ground.
inline constexpr float SPECIAL_SPAWN_HEIGHT = 0.5f;

/// A sound that comes from the object, on the effects channel.
engine::AudioSource& AddEffectSource(engine::Object& object);

/// Adds an agent and its ragdoll as children of `root`, with their feet on its origin. The brain is on the
/// pawn's object.
FlockAgentPawn& BuildAgent(engine::Object& root, AiType type);

void BuildSoldier(engine::Object& root);
void BuildArcher(engine::Object& root);

/// The agent registry with the steering's tuning, the teams and the battle's sounds.
void BuildBattle(engine::Object& root);

} // namespace content
