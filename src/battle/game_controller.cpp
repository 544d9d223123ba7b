/*
 * Passes the scene's commands on to the scene loader, the battle events and the teams manager, and
 * sets the time scale every frame from whether the pointer is held.
 */
#include "battle/game_controller.h"

#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"

namespace {

constexpr float SLOW_MOTION = 0.2f;
constexpr int FRAME_RATE = 60;

} // namespace

void GameController::Restart() {
    engine::World::Get().m_scenes.Load("testScene", engine::Scenes::Mode::SINGLE);
}

void GameController::LaunchAttach() {
    GameplayEvents::SendBattleStart();
}

void GameController::AddSoldier() {
    m_teamsManager->AddSoldier(TeamsManager::FRIENDLY_TEAM_ID, false);
}

void GameController::DoSlowMotionIfPressing() {
    engine::Time().m_scale = m_pressing ? SLOW_MOTION : 1;
}

void GameController::OnStart() {
    engine::World::Get().m_screen.m_targetFrameRate = FRAME_RATE;
}

void GameController::OnFrame() {
    const engine::Pointer& pointer = engine::World::Get().m_pointer;
    // A press holds until a release. When both come in the same frame the release wins.
    m_pressing = (m_pressing || pointer.m_pressed) && !pointer.m_released;
    DoSlowMotionIfPressing();
}
