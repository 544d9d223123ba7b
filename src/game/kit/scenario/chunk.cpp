/*
 * Positions a chunk before registering it, because registration reads that position to work out
 * where the next one goes.
 */
#include "game/kit/scenario/chunk.h"

#include "game/kit/scenario/scenario_manager.h"

namespace VXGameplay {

void Chunk::OnCreate() {
    Owner().SetPosition(ScenarioManager::NextChunkPosition());
    if (auto* scenarios = ScenarioManager::Instance()) scenarios->RegisterChunk(*this);
}

} // namespace VXGameplay
