#pragma once

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"

/// Where the player stands: the level, and the stage (one fight) within it. Both count from 0 and are saved.
class GameProgressManager : public VXCore::SceneSingleton<GameProgressManager> {
public:
    static inline engine::Event<> LevelCompleted;

    static int CurrentLevel();
    static int CurrentStage();

    /// Moves on a stage; true when that completed a level of `levelSize` stages.
    bool CompleteStage(int levelSize, int score = 0);
    /// These two only report to analytics.
    void FailStage();
    void StartStage();

    void OverrideLevel(int level);
    void OverrideStage(int stage);

private:
    void Init() override;

    int m_currentLevel = 0;
    int m_currentStage = 0;
};
