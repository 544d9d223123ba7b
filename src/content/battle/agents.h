#pragma once

#include "battle/agents/flock_agent_pawn.h"

namespace content {

/// Adds an agent and its ragdoll as children of `root`, with their feet on its origin. The brain is on the
/// pawn's object.
FlockAgentPawn& BuildAgent(engine::Object& root, AiType type);

void BuildSoldier(engine::Object& root);
void BuildArcher(engine::Object& root);

/// The agent registry with the steering's tuning, the teams and the battle's sounds.
void BuildBattle(engine::Object& root);

} // namespace content
