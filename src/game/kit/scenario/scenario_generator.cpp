// The procedural half of ScenarioManager.

#include <algorithm>

#include "game/kit/scenario/scenario_manager.h"
#include "platform/platform.h"

namespace VXGameplay {

namespace {

/// How far below a scenario's base difficulty its chunks may be.
constexpr int DIFFICULTY_SPREAD = 2;

// The list must not be empty, which each caller checks first. Index 12 in a list of ten gives the
// last entry.
template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

} // namespace

void ScenarioManager::Configure(Loader loader, std::optional<ScenarioDifficulty> difficulty, bool assureEveryChunk) {
    m_loader = loader;
    m_difficultyOverride = std::move(difficulty);
    m_assureEveryChunk = assureEveryChunk;
}

void ScenarioManager::GenerateScenario(int scenarioIndex, engine::Action scenarioLoaded, bool resetPosition) {
    m_loadingScenario = scenarioIndex;
    // LoadSeparated counts up from here. Without the reset, a scenario built again would get an
    // in-between chunk before its first name.
    m_levelSizes[scenarioIndex] = 0;
    m_firsPosition = resetPosition ? engine::Vec3(0) : m_lastPosition;
    // Chunks read this position as they are created, so it is set before the first load.
    m_lastPosition = m_firsPosition + Chunks::SCENARIO_START_OFFSET;

    LoadChunk(m_chunks.StarterChunk, scenarioIndex);
    // LOAD_SIMPLE is tested first, so the fixed scenarios in LevelOverride apply only to the other
    // two loaders.
    if (m_loader == Loader::LOAD_SIMPLE) {
        LoadSimple(scenarioIndex);
    } else if (scenarioIndex >= 0 && scenarioIndex < std::ssize(m_chunks.LevelOverride)) {
        LoadSeparated(m_chunks.LevelOverride[scenarioIndex], scenarioIndex);
    } else if (m_loader == Loader::SCALE_DIFFICULTY) {
        LoadSeparated(PickScaled(scenarioIndex), scenarioIndex);
    } else {
        LoadOverridden(scenarioIndex);
    }
    LoadChunk(m_chunks.FinalChunk, scenarioIndex);
    Run(AfterSceneLoadedActions(std::move(scenarioLoaded)));
}

void ScenarioManager::GenerateDifficultyArray(int scenarioIndex) {
    const int base = GetTotalDifficulty(scenarioIndex);
    m_difficultyArray.assign(std::max(GetLevelSize(scenarioIndex), 0), 0);
    // The upper bound is exclusive. In scenario 7 the base is 1, so draws of -1, 0 and 1 become 0,
    // 0 and 1.
    for (int& entry : m_difficultyArray) entry = std::max(platform::Rng().Range(base - DIFFICULTY_SPREAD, base + 1), 0);
    // A Fisher-Yates shuffle: each slot, from the last down to the second, trades with one at or
    // before it.
    for (int k = static_cast<int>(m_difficultyArray.size()) - 1; k >= 1; --k) {
        std::swap(m_difficultyArray[k], m_difficultyArray[platform::Rng().Range(0, k + 1)]);
    }
}

int ScenarioManager::GetLevelSize(int scenarioIndex) const {
    return m_chunks.ScenarioSizes.empty() ? 0 : Nearest(m_chunks.ScenarioSizes, scenarioIndex);
}

// Expects an index at or past the end of the list. With 10 levels and a buffer of 3, indices 10,
// 11, 12 and 13 give 7, 8, 9 and 7. A buffer longer than the list can give a negative result.
int ScenarioManager::GetLoopedLevel(int levelIndex) const {
    if (m_loopedLevelbuffer < 1) return -1;
    const int count = static_cast<int>(m_chunks.SimpleLevels.size());
    return count - m_loopedLevelbuffer + (levelIndex - count) % m_loopedLevelbuffer;
}

void ScenarioManager::LoadSimple(int scenarioIndex) {
    const int count = static_cast<int>(m_chunks.SimpleLevels.size());
    int level = scenarioIndex;
    if (level >= count) level = m_loopedLevelbuffer == KEEP_LAST_LEVEL ? count - 1 : GetLoopedLevel(level);
    // Catches a negative index, an empty list under KEEP_LAST_LEVEL, and a loop without a valid
    // range.
    if (level < 0) return;
    LoadChunk(m_chunks.SimpleLevels[level], scenarioIndex);
    LoadChunk(m_chunks.InBetweenChunk, scenarioIndex);
}

void ScenarioManager::LoadSeparated(const Chunks::SceneNames& names, int scenarioIndex) {
    for (const std::string& name : names) {
        // Names A, B and C load as A, in-between, B, in-between, C and count as 3.
        if (m_levelSizes[scenarioIndex]++ > 0) LoadChunk(m_chunks.InBetweenChunk, scenarioIndex);
        LoadChunk(name, scenarioIndex);
    }
}

Chunks::SceneNames ScenarioManager::PickScaled(int scenarioIndex) {
    GenerateDifficultyArray(scenarioIndex);
    platform::Rng().Seed(int64_t{scenarioIndex} + m_chunks.RandomSeedFudge);
    // One discarded draw, which shifts every pick.
    if (m_assureEveryChunk) platform::Rng().Range(0, static_cast<int>(m_difficultyArray.size()));
    Chunks::SceneNames names;
    for (const int difficulty : m_difficultyArray) names.push_back(PickChunk(difficulty));
    return names;
}

void ScenarioManager::LoadOverridden(int scenarioIndex) {
    platform::Rng().Seed(int64_t{scenarioIndex} + m_chunks.RandomSeedFudge);
    if (!m_difficultyOverride || m_difficultyOverride->Levels.empty()) return;
    for (const auto difficulty : Nearest(m_difficultyOverride->Levels, scenarioIndex).m_chunkDifficulties) {
        LoadChunk(PickChunk(difficulty), scenarioIndex);
    }
}

// Candidates are not used up, so a scene can occur twice in a scenario. Without candidates the
// name is empty, which LoadChunk skips.
std::string ScenarioManager::PickChunk(int difficulty) const {
    if (m_chunks.ChunksByDifficulty.empty()) return {};
    const auto& candidates = Nearest(m_chunks.ChunksByDifficulty, difficulty);
    return candidates.empty() ? std::string() : platform::Rng().Pick(candidates);
}

} // namespace VXGameplay
