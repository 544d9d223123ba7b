#pragma once

#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace VXGameplay {

/// What `ScenarioManager::GenerateScenario` builds from. An empty scene name loads nothing.
struct Chunks {
    using SceneNames = std::vector<std::string>;

    static inline const engine::Vec3 SCENARIO_START_OFFSET{0};
    static inline const engine::Vec3 CHUNK_BETWEEN_OFFSET{0};
    static inline const engine::Vec3 CHUNK_START_OFFSET{0};

    int RandomSeedFudge = 360;
    std::string StarterChunk;
    std::string FinalChunk;
    std::string InBetweenChunk;
    std::vector<SceneNames> ChunksByDifficulty = std::vector<SceneNames>(5, {"Template"});
    std::vector<int> ScenarioSizes{3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    static constexpr int IncreaseDifficultEveryXLevels = 5;
    /// Fixed scenarios for the first indices.
    std::vector<SceneNames> LevelOverride{SceneNames(5, "Template"), SceneNames(1, "Template")};
    /// One scene a scenario.
    SceneNames SimpleLevels;
};

/// Hand-made difficulties: a list for each scenario index, with an entry for each chunk.
struct ScenarioDifficulty {
    enum Difficulty {
        DIFFICULTY_EASY,
        DIFFICULTY_EASY_MEDIUM,
        DIFFICULTY_MEDIUM,
        DIFFICULTY_MEDIUM_HARD,
        DIFFICULTY_HARD
    };
    struct LevelDifficulty {
        std::vector<Difficulty> m_chunkDifficulties;
    };

    std::vector<LevelDifficulty> Levels;
};

} // namespace VXGameplay
