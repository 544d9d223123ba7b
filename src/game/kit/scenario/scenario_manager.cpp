/*
 * Keeps the running end position and the records for each scenario. A request sets
 * m_loadingScenario and the start position, then loads scenes by name; each chunk places itself at
 * m_lastPosition and registers, which moves that position on. Wait for a request's callback before
 * making the next, because chunks are filed under the index that is current when they register.
 */
#include "game/kit/scenario/scenario_manager.h"

#include "engine/scene/world.h"
#include "game/kit/scenario/chunk.h"

namespace VXGameplay {

void ScenarioManager::GenerateSceneByName(int scenarioIndex, const std::string& sceneName,
                                          engine::Action scenarioLoaded, bool resetPosition, bool keepSamePos) {
    m_loadingScenario = scenarioIndex;
    if (!keepSamePos) m_firsPosition = resetPosition ? engine::Vec3(0) : m_lastPosition;
    m_lastPosition = m_firsPosition;
    LoadChunk(sceneName, scenarioIndex);
    Run(AfterSceneLoadedActions(std::move(scenarioLoaded)));
}

void ScenarioManager::LoadChunk(const std::string& sceneName, int scenarioIndex) {
    if (sceneName.empty()) return;
    // A scene loaded twice is recorded twice, so UnloadScenario also asks for two unloads.
    m_loadedChunkNames[scenarioIndex].push_back(sceneName);
    engine::World::Get().m_scenes.Load(sceneName);
}

void ScenarioManager::RegisterChunk(Chunk& newChunk) {
    m_lastPosition =
        newChunk.Owner().Position() + newChunk.EndPoint() + Chunks::CHUNK_BETWEEN_OFFSET + Chunks::CHUNK_START_OFFSET;
    m_loadedChunkRoots[m_loadingScenario].push_back(newChunk);
}

void ScenarioManager::CleanScenario(int index, engine::Action callback) {
    if (index == ALL_SCENARIOS) {
        // UnloadScenario leaves the records alone, so the map can be walked here and cleared
        // afterwards.
        for (const auto& [recorded, names] : m_loadedChunkNames) UnloadScenario(recorded);
        m_loadedChunkRoots.clear();
        m_loadedChunkNames.clear();
    } else {
        UnloadScenario(index);
        m_loadedChunkRoots.erase(index);
        m_loadedChunkNames.erase(index);
    }
    Run(AfterSceneLoadedActions(std::move(callback)));
}

void ScenarioManager::UnloadScenario(int index) {
    if (const auto roots = m_loadedChunkRoots.find(index); roots != m_loadedChunkRoots.end()) {
        for (const auto& root : roots->second) {
            // A chunk may have been destroyed already, for example through HandleCleanChunks.
            if (root) root->Owner().Destroy();
        }
    }
    if (const auto names = m_loadedChunkNames.find(index); names != m_loadedChunkNames.end()) {
        for (const std::string& name : names->second) engine::World::Get().m_scenes.Unload(name);
    }
}

engine::Vec3 ScenarioManager::NextChunkPosition() {
    // Without a manager, a chunk is placed at the origin.
    return Existing() ? Existing()->m_lastPosition : engine::Vec3(0);
}

engine::Vec3 ScenarioManager::CurrentChunkPosition() {
    return Existing() ? Existing()->m_firsPosition : engine::Vec3(0);
}

const std::vector<engine::Ref<Chunk>>& ScenarioManager::GetChunksForLevel(int levelIndex) const {
    return m_loadedChunkRoots.at(levelIndex);
}

float ScenarioManager::CalculateProgress(float position) const {
    const float height = m_lastPosition.y - m_firsPosition.y;
    // Only y counts, and the result is not clamped: between 10 and 30, a position of 15 gives 0.25
    // and 40 gives 1.5.
    return height == 0 ? 0 : (position - m_firsPosition.y) / height;
}

engine::Routine ScenarioManager::AfterSceneLoadedActions(engine::Action callback) {
    co_await engine::NextFrame();
    if (callback) callback();
}

} // namespace VXGameplay
