#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"
#include "game/levels/chunk_data.h"
#include "game/levels/themed_level_scenes.h"
#include "game/progress/unpaid_reward.h"
#include "game/screens/level_complete_screen.h"

class CameraDirector;
class Castle;
class ServerLevelData;

/// Builds each level from chunk scenes laid end to end, has every stage's armies spawned, and turns the end of a
/// round into progress and the way to the results screen.
class LevelManager : public VXCore::SceneSingleton<LevelManager> {
public:
    using LevelDocument = std::shared_ptr<GameRequests::Level>;

    struct LevelThemeContainer {
        std::string chunkThemeID;
        ThemedLevelScenes levelTheme;
    };

    /// The length of a chunk, in metres.
    static constexpr float s_chunkSize = 30;
    static constexpr int CURRENT_LEVEL = -1;

    /// The level's scenes and its castle are in place.
    static inline engine::Event<const LevelDocument&> LevelInitialised;
    static void SendLevelInitialised(const LevelDocument& level) { LevelInitialised.Raise(level); }

    /// The first theme stands in for unknown ones.
    std::vector<LevelThemeContainer> m_levels;
    engine::Ref<CameraDirector> m_cameraDirector;
    /// Hidden once a level stands.
    engine::Ref<engine::Object> m_screenCover;

    // Building

    /// Replaces the level in play. `callback` runs once the scenes have been asked for, before they have loaded.
    void GenerateNextLevel(int levelToLoad = CURRENT_LEVEL, engine::Action callback = {});
    /// Jumps to the first stage of another level.
    void LoadAlternativeLevel(int level);
    void RegisterChunkToLevelManager(ChunkData& chunk, bool battleChunk);
    LevelDocument GetDataForLevel(int level) const;
    const ThemedLevelScenes& GetThemedLevel(const std::string& themeID) const { return Theme(themeID).levelTheme; }

    // Stages

    void OnRoundOver(bool hasWon);
    /// Fixes what the fight that has just ended pays, counts a won one, and keeps the reward in the save until the
    /// results screen pays it. The end of a round calls it in the frame that moves the stage on, so that no pause
    /// can save the progress without its reward.
    FightReward KeepReward(LevelCompleteScreen::LevelCompleteStatus status);
    void MoveOntoNextPip();
    void TransitionToNextPip(bool initialTransition);
    /// Spawns the current stage's enemies, and with `initialSpawn` the player's army first.
    void SetupPipAndWait(bool initialSpawn);
    void OnPipReset();
    void StageStarted();
    /// Milliseconds since the player pressed play.
    int64_t GetLevelTime() const;
    /// The coins that the next win pays.
    int GetTotalRewardOfPip() const;

    // Queries; a stage past the last one means the last.

    int GetLevelChunkCount() const;
    engine::Vec3 GetPositionOfStage(int chunkIndex) const;
    /// Nothing while no level stands.
    ChunkData* GetChunkData(int chunkIndex) const;
    engine::Vec3 GetCastleDollyPos() const;
    Castle* GetActiveCastle() const { return m_activeLevelCastle.Get(); }
    const LevelDocument& ActiveLevel() const { return m_activeLevel; }
    ServerLevelData& ServerData() const { return *m_data; }

private:
    void Init() override;

    const LevelThemeContainer& Theme(const std::string& themeID) const;
    const LevelThemeContainer& ActiveTheme() const;
    std::optional<int> FirstPlayableLevel(int from) const;
    void DestroyLastLevel(engine::Action callback);
    void GenerateChunks(int levelIndex);
    void LoadCastle();
    void CheckSpawnArmyAtStart(int stage);
    void SpawnArmy(int team);
    void OnTimelineEvent(int executionOrder);
    engine::Routine EndRound(LevelCompleteScreen::LevelCompleteStatus status, FightReward reward);
    engine::Routine LevelComplete(FightReward reward);

    /// Entry s is stage s.
    std::vector<engine::Ref<ChunkData>> m_orderedActiveChunks;
    /// The last one is the end chunk.
    std::vector<engine::Ref<ChunkData>> m_allChunkDatas;
    engine::Ref<Castle> m_activeLevelCastle;
    int64_t m_stageStartTime = 0;
    LevelDocument m_activeLevel;
    std::shared_ptr<ServerLevelData> m_data;
    /// Also the scenario index that its scenes were loaded under.
    int m_lastLoadedLevel = 0;
    int m_lastCastleIndex = 0;
    /// Counts the builds, so that one which has been overtaken loads nothing.
    int m_build = 0;
};
