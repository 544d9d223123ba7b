/*
 * Puts a new chunk at the next position, then registers it if a ScenarioManager exists.
 */
#include "game/kit/chunk.h"

#include "game/kit/scenario_manager.h"

namespace VXGameplay {

void Chunk::OnCreate() {
    Owner().SetPosition(ScenarioManager::NextChunkPosition());
    if (auto* scenarios = ScenarioManager::Instance()) scenarios->RegisterChunk(*this);
}

} // namespace VXGameplay
