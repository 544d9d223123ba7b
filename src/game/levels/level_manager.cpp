/*
 * Runs the fights of the active level, from the battle's events to the result screen. The end of a
 * round updates the progress and stores the reward at once, then a routine waits and shows the
 * outcome. Moving on, resetting and the timeline all spawn armies through the chunk of the current
 * stage, so progress has to be up to date before any of them.
 */
#include "game/levels/level_manager.h"

#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/camera/timeline_event_handler.h"
#include "battle/castle/castle.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "game/game_manager.h"
#include "game/levels/server_level_data.h"
#include "game/progress/economy_math.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/unpaid_reward.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"

namespace {

using Status = LevelCompleteScreen::LevelCompleteStatus;

/// Real seconds from the final blow to what follows it.
constexpr float GAME_OVER_DELAY = 1.5f;
constexpr float DOLLY_Z_OFFSET = 15;

// The component sits on a child of the scene's root, so the parent gives the chunk's place. No
// chunk gives the origin.
engine::Vec3 PositionOf(const ChunkData* chunk) {
    return chunk ? chunk->Owner().Parent()->Position() : engine::Vec3(0);
}

} // namespace

void LevelManager::Init() {
    GameplayEvents::RoundOver.Subscribe(*this, &LevelManager::OnRoundOver);
    GameplayEvents::PipReset.Subscribe(*this, &LevelManager::OnPipReset);
    TimelineEventHandler::EventCalledFromTimeline.Subscribe(*this, &LevelManager::OnTimelineEvent);
    GameplayEvents::GameStarted.Subscribe(*this, &LevelManager::StageStarted);
    // Has to exist before GenerateNextLevel, which looks levels up through it.
    m_data = std::make_shared<ServerLevelData>();
    GenerateNextLevel();
}

void LevelManager::OnRoundOver(bool hasWon) {
    GameProgressManager& progress = *GameProgressManager::Instance();
    if (!hasWon) progress.FailStage();
    // CompleteStage is called only after a win, and is told the number of stages so that it can
    // report whether the level is done.
    const bool levelComplete = hasWon && progress.CompleteStage(GetLevelChunkCount());
    const Status status = !hasWon ? Status::PIP_FAIL : levelComplete ? Status::LEVEL_COMPLETE : Status::PIP_WIN;
    // KeepReward runs before the routine starts, so the reward is already stored if the game
    // closes during the delay.
    Run(EndRound(status, KeepReward(status)));
}

FightReward LevelManager::KeepReward(Status status) {
    // Read before the count of won fights goes up below, as the reward grows with that count; this
    // win raises only the next reward.
    const int64_t earned = GetTotalRewardOfPip();
    FightReward reward{.m_earned = earned,
                       .m_paid = earned,
                       .m_fightsWonBefore = Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0)};
    if (status == Status::PIP_FAIL) {
        // At 30 percent, a lost fight that earned 50 pays 15.
        const float share = ProjectUpgradeManager::GetPercentageForLoss() / 100.0f;
        reward.m_paid = economy::Round<int64_t>(share * static_cast<float>(reward.m_earned));
    } else {
        Vexlin::IncrementAndSetInt(BucketGameplay::TOTAL_STAGE_PROGRESS);
    }
    UnpaidReward::Keep(reward.m_paid, LevelCompleteScreen::IsKeyFight(status));
    return reward;
}

engine::Routine LevelManager::EndRound(Status status, FightReward reward) {
    co_await engine::RealSeconds(GAME_OVER_DELAY);
    if (status == Status::LEVEL_COMPLETE) {
        co_await LevelComplete(reward);
    } else {
        GameManager::Instance()->ShowFightOverScreen(status, reward);
    }
}

// Other timelines are stopped first, then the castle's plays to its end before the result screen
// appears.
engine::Routine LevelManager::LevelComplete(FightReward reward) {
    CameraController::Instance()->StopAllInProgressTimelines();
    const float seconds = m_cameraDirector->PlayTimeLine(CameraDirector::CASTLE_END);
    co_await engine::Seconds(seconds);
    GameManager::Instance()->ShowFightOverScreen(Status::LEVEL_COMPLETE, reward);
    // Stored only on completion, so a level that is left early shows the same castle again, and
    // LoadCastle moves on to the next one after a finished level.
    Vexlin::SetInt(BucketGameplay::ENVIRONMENT_CASTLE_SEEN, m_lastCastleIndex, ActiveTheme().chunkThemeID);
    GameplayEvents::SendLevelCompleteEvent();
}

void LevelManager::MoveOntoNextPip() {
    GameManager::Instance()->ShowGameScreen(false);
    TransitionToNextPip(false);
}

// With false, the player's surviving soldiers carry on and only new enemies are spawned; with
// true, both armies are.
void LevelManager::TransitionToNextPip(bool initialTransition) {
    TeamsManager::Instance()->GetRefernceToLastChunkPawns();
    CameraController::Instance()->TransitionToPip(false, false);
    SetupPipAndWait(initialTransition);
}

void LevelManager::SetupPipAndWait(bool initialSpawn) {
    if (initialSpawn) SpawnArmy(TeamsManager::FRIENDLY_TEAM_ID);
    SpawnArmy(TeamsManager::ENEMY_TEAM_ID);
}

// Clears the old pawns before spawning both armies again. The stage isn't changed here, so the
// same chunk is used.
void LevelManager::OnPipReset() {
    TeamsManager::Instance()->GetRefernceToLastChunkPawns();
    TeamsManager::Instance()->DeleteLastChunkPawns();
    SetupPipAndWait(true);
}

void LevelManager::OnTimelineEvent(int executionOrder) {
    if (executionOrder != TimelineEvent::SPAWN_FRIENDLIES) return;
    const int team = TeamsManager::FRIENDLY_TEAM_ID;
    // The friendlies may have been spawned already when the stage was set up; the check keeps the
    // timeline from adding a second army.
    if (!TeamsManager::Instance()->DoesArmyExist(team)) SpawnArmy(team);
}

void LevelManager::SpawnArmy(int team) {
    // With no battle chunk registered yet, nothing is spawned.
    if (ChunkData* chunk = GetChunkData(GameProgressManager::CurrentStage())) chunk->SpawnArmy(team);
}

void LevelManager::StageStarted() {
    m_stageStartTime = VXCore::TimeUtils::GetEpochTimeMills();
}

int64_t LevelManager::GetLevelTime() const {
    // Milliseconds since the last GameStarted event; each such event restarts the measure.
    return VXCore::TimeUtils::GetEpochTimeMills() - m_stageStartTime;
}

int LevelManager::GetTotalRewardOfPip() const {
    const auto fightsWon = static_cast<float>(Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0));
    const auto base = static_cast<float>(ProjectUpgradeManager::GetDefaultRewardPerRound());
    // With a multiplier of 5, a base of 50 and 3 fights won, the reward is 65.
    return economy::Round<int>(ProjectUpgradeManager::GetRoundCostMulti() * fightsWon + base);
}

int LevelManager::GetLevelChunkCount() const {
    // 0 without an active level, so loops over the stages do nothing.
    return m_activeLevel ? static_cast<int>(m_activeLevel->chunks.size()) : 0;
}

ChunkData* LevelManager::GetChunkData(int chunkIndex) const {
    if (m_orderedActiveChunks.empty()) return nullptr;
    // Indexes are clamped: with 3 battle chunks, 7 gives the last and -1 the first. The empty case
    // is handled above, since the upper bound would be -1.
    return m_orderedActiveChunks[std::clamp(chunkIndex, 0, static_cast<int>(m_orderedActiveChunks.size()) - 1)].Get();
}

engine::Vec3 LevelManager::GetPositionOfStage(int chunkIndex) const {
    return PositionOf(GetChunkData(chunkIndex));
}

engine::Vec3 LevelManager::GetCastleDollyPos() const {
    const ChunkData* endChunk = m_allChunkDatas.empty() ? nullptr : m_allChunkDatas.back().Get();
    // Steps back from the end chunk against the forward axis: a chunk size of 40 puts the point 55
    // before it. Without chunks it is measured from the origin.
    return PositionOf(endChunk) - engine::FORWARD * (s_chunkSize + DOLLY_Z_OFFSET);
}
