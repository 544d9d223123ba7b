#pragma once

#include <map>
#include <optional>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"
#include "game/kit/scenario/chunks.h"

namespace VXGameplay {

class Chunk;

/// Loads chunk scenes end to end, and remembers them by scenario index so that they can be unloaded together.
/// Every callback runs one frame after its request, when the scenes have been created.
class ScenarioManager : public VXCore::SceneSingleton<ScenarioManager> {
public:
    enum class Loader { OVERRIDE_DIFFICULTY, LOAD_SIMPLE, SCALE_DIFFICULTY };

    Chunks m_chunks;
    /// For LOAD_SIMPLE past the end of its list: -1 keeps the last level, more than 0 loops over that many.
    int m_loopedLevelbuffer = 0;

    /// The scene starts where the last scenario did (`keepSamePos`), else at the origin (`resetPosition`), else
    /// after the last chunk.
    void GenerateSceneByName(int scenarioIndex, const std::string& sceneName, engine::Action scenarioLoaded,
                             bool resetPosition, bool keepSamePos);
    void LoadChunk(const std::string& sceneName, int scenarioIndex);
    void RegisterChunk(Chunk& newChunk);

    void CleanScenario(int index, engine::Action callback);
    void CleanAll(engine::Action callback) { CleanScenario(ALL_SCENARIOS, std::move(callback)); }
    /// Removes the scenes but keeps their records.
    void UnloadScenario(int index);

    static engine::Vec3 NextChunkPosition();
    /// Where the scenario being built starts.
    static engine::Vec3 CurrentChunkPosition();
    /// Throws `std::out_of_range` for an index without records, as does `GetScenarioSize`.
    const std::vector<engine::Ref<Chunk>>& GetChunksForLevel(int levelIndex) const;
    int GetScenarioSize(int index) const { return m_levelSizes.at(index); }
    /// How far a height is between the scenario's start and its end.
    float CalculateProgress(float position) const;

    // The procedural generator

    void Configure(Loader loader, std::optional<ScenarioDifficulty> difficulty, bool assureEveryChunk);
    /// Reseeds the shared random generator, so that an index always gives the same picks.
    void GenerateScenario(int scenarioIndex, engine::Action scenarioLoaded, bool resetPosition);
    void GenerateDifficultyArray(int scenarioIndex);
    int GetLevelSize(int scenarioIndex) const;
    static int GetTotalDifficulty(int scenarioIndex) { return scenarioIndex / Chunks::IncreaseDifficultEveryXLevels; }
    /// -1, which is no level, when there is no range to loop over.
    int GetLoopedLevel(int levelIndex) const;
    std::string AllLevelsGuarantee() const { return {}; }
    const std::optional<ScenarioDifficulty>& GetScenarioDifficulty() const { return m_difficultyOverride; }
    int LoppedLevelBuffer() const { return m_loopedLevelbuffer; }

private:
    static constexpr int ALL_SCENARIOS = -1;
    static constexpr int KEEP_LAST_LEVEL = -1;

    engine::Routine AfterSceneLoadedActions(engine::Action callback);
    void LoadSimple(int scenarioIndex);
    void LoadSeparated(const Chunks::SceneNames& names, int scenarioIndex);
    Chunks::SceneNames PickScaled(int scenarioIndex);
    void LoadOverridden(int scenarioIndex);
    std::string PickChunk(int difficulty) const;

    Loader m_loader = Loader::OVERRIDE_DIFFICULTY;
    std::optional<ScenarioDifficulty> m_difficultyOverride;
    bool m_assureEveryChunk = false;
    engine::Vec3 m_lastPosition{0};
    engine::Vec3 m_firsPosition{0};
    std::map<int, Chunks::SceneNames> m_loadedChunkNames;
    std::map<int, std::vector<engine::Ref<Chunk>>> m_loadedChunkRoots;
    std::map<int, int> m_levelSizes;
    std::vector<int> m_difficultyArray;
    /// Chunks that register are filed under this index.
    int m_loadingScenario = 0;
};

} // namespace VXGameplay
