/*
 * Tracks the player's level and stage, saving each change as it is made and reporting starts, wins
 * and losses to analytics. Init loads both, and CompleteStage moves them on through the two
 * Override methods.
 */
#include "game/progress/game_progress_manager.h"

#include "core/facade/vexlin.h"
#include "game/progress/economy_math.h"
#include "game/save/game_buckets.h"

namespace {

using Keys = BucketGameplaySubmodule;
using State = VXAnalytics::ProgressState;

void Report(int level, int stage, State state) {
    Vexlin::SendProgressionEvent(level, stage, VXAnalytics::ProgressPhase::LEVEL_PROGRESS, state, 0);
}

} // namespace

int GameProgressManager::CurrentLevel() {
    // Without an instance, both getters answer 0.
    return Instance() ? Instance()->m_currentLevel : 0;
}

int GameProgressManager::CurrentStage() {
    return Instance() ? Instance()->m_currentStage : 0;
}

void GameProgressManager::Init() {
    // A negative saved value is read as 0.
    m_currentLevel = std::max(Vexlin::GetInt(Keys::PROGRESS_MANAGER_LEVEL, 0), 0);
    m_currentStage = std::max(Vexlin::GetInt(Keys::PROGRESS_MANAGER_STAGE, 0), 0);
}

bool GameProgressManager::CompleteStage(int levelSize, int /*score*/) {
    // Copied before anything moves, so the report names the stage just won. With 3 stages a level,
    // winning stage 2 of level 4 saves level 5, stage 0 and reports 4 and 2.
    const int level = m_currentLevel;
    const int stage = m_currentStage;
    OverrideStage(economy::Add(stage, 1));
    const bool levelComplete = levelSize > 0 && m_currentStage >= levelSize;
    if (levelComplete) {
        OverrideStage(0);
        OverrideLevel(economy::Add(level, 1));
        // Raised after both values are set, so listeners already see the new level.
        LevelCompleted.Raise();
    }
    Report(level, stage, State::COMPLETE);
    return levelComplete;
}

void GameProgressManager::FailStage() {
    Report(m_currentLevel, m_currentStage, State::FAIL);
}

void GameProgressManager::StartStage() {
    Report(m_currentLevel, m_currentStage, State::START);
}

void GameProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Vexlin::SetInt(Keys::PROGRESS_MANAGER_LEVEL, level);
}

void GameProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Vexlin::SetInt(Keys::PROGRESS_MANAGER_STAGE, stage);
}
