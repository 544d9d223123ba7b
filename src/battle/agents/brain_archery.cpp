// An archer's round: pick a target and shoot, with one run up to the front line after the first arrow.
#include <limits>

#include "battle/agents/flock_ai_controller.h"
#include "battle/teams/teams_manager.h"

using enum FlockAIController::BehaviourState;

namespace {

// Applies until he has shot once; from then on m_archerFireTime sets the pace.
constexpr float INITIAL_ARCHER_FIRE_TIME = 0.75f;
constexpr float MOVE_UP_TIME = 1;

} // namespace

void FlockAIController::EnterFindDistantTarget() {
    m_pawn->SetHasTargetParam(true);
}

void FlockAIController::UpdateFindDistantTarget() {
    if (StateTime() <= 0) return;
    if (IHaveAnEnemy()) {
        m_pawn->TurnToTarget(m_targetPawn->Owner());
    } else {
        // The range is infinite, so he can aim across the whole field. If nobody is found, the
        // check below fails and he looks again on the next update.
        ChooseNearestEnemy(std::numeric_limits<float>::infinity());
    }
    const float fireTime = m_initialArrowFire ? m_archerFireTime : INITIAL_ARCHER_FIRE_TIME;
    if (StateTime() >= fireTime && IHaveAnEnemy()) m_stateMachine.SetState(FIRE_AT_TARGET);
}

void FlockAIController::EnterFireAtTarget() {
    ArcherFire();
    // `exchange` returns the old flag and leaves it true: false after the first arrow, which leads
    // to MOVE_UP, and true after later ones, which lead straight back to aiming.
    m_stateMachine.SetState(std::exchange(m_initialArrowFire, true) ? FIND_DISTANT_TARGET : MOVE_UP);
}

void FlockAIController::ArcherFire() {
    m_pawn->SetHasTargetParam(false);
    m_pawn->PlayAttackAnim();
    if (m_targetPawn) m_pawn->FireArrow(*m_targetPawn);
}

void FlockAIController::EnterMoveUp() {
    m_moveUpStartPos = m_moveUpEndPos = Owner().Position();
    // Only z goes to the front line; x and y keep their starting values.
    m_moveUpEndPos.z = TeamsManager::Instance()->GetFrontLine(m_pawn->Team()).z;
    m_pawn->SetRunningFlag();
}

void FlockAIController::UpdateMoveUp() {
    // The clamp makes a late last frame end exactly on the line: 1.03 s counts as 1.
    Owner().SetPosition(glm::mix(m_moveUpStartPos, m_moveUpEndPos, engine::Clamp01(StateTime() / MOVE_UP_TIME)));
    if (StateTime() >= MOVE_UP_TIME) m_stateMachine.SetState(FIND_DISTANT_TARGET);
}

void FlockAIController::ExitMoveUp() {
    m_pawn->SetIdlingFlag();
}
