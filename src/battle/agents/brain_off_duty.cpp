// The states in which an agent is not fighting: mounted, dead, cheering, or running for the castle.
#include "battle/agents/flock_ai_controller.h"
#include "battle/teams/teams_manager.h"

using engine::Vec3;
using enum FlockAIController::BehaviourState;

namespace {

/// The winners step apart for this long before they stand and cheer.
constexpr float CELEBRATION_SHUFFLE_TIME = 0.2f;
constexpr float DOOR_TO_CASTLE_OFFSET = 18;
constexpr float CASTLE_ARRIVAL_DISTANCE = 2;
// Multiples of the maximum speed
constexpr float ARCHER_CASTLE_RUN_SPEED = 3;
constexpr float SOLDIER_CASTLE_RUN_SPEED = 2;

} // namespace

void FlockAIController::EnterOnHorse() {
    m_pawn->SetTargetVelocity(Vec3(0));
    m_personalSpaceWeighting = 0;
    m_pawn->SetOnHorseFlag(true);
}

void FlockAIController::ExitOnHorse() {
    m_pawn->SetOnHorseFlag(false);
    // On foot he fights as a soldier does, and his leaps need a ragdoll.
    m_pawn->ResetPinWeight();
    m_pawn->GetPawnRagdoll().SetMode(engine::ActiveRagdoll::Mode::ACTIVE);
}

void FlockAIController::EnterDead() {
    m_pawn->SetTargetVelocity(Vec3(0));
    if (m_targetPawn) m_targetPawn->HunterDied();
}

void FlockAIController::EnterCelebrate() {
    m_targetPawn = nullptr;
    m_pawn->ResetPinWeight();
    m_pawn->SetHasTargetParam(false);
    m_pawn->SetTargetVelocity(Vec3(0));
    m_pawn->SetIdlingFlag();
    m_pawn->PlayCelebrateAnim();
}

void FlockAIController::UpdateCelebrate() {
    if (StateTime() < CELEBRATION_SHUFFLE_TIME) {
        Flock();
    } else {
        m_pawn->SetTargetVelocity(Vec3(0));
    }
}

void FlockAIController::OnRunToCastle(Vec3 castleCentre) {
    if (m_pawn->Team() != TeamsManager::FRIENDLY_TEAM_ID) return;
    m_pawn->SetHasTargetParam(false);
    m_stateMachine.SetState(RUN_TO_CASTLE);
    m_castlePosition = castleCentre - engine::FORWARD * DOOR_TO_CASTLE_OFFSET;
}

float FlockAIController::DistanceToCastle() const {
    return glm::length(engine::Flat(m_castlePosition - Owner().Position()));
}

void FlockAIController::EnterRunToCastle() {
    m_pawn->SetRunningFlag();
    RandomisePersonalSpace();
    m_pawn->SetTargetVelocity(Vec3(0));
}

void FlockAIController::UpdateRunToCastle() {
    if (DistanceToCastle() <= CASTLE_ARRIVAL_DISTANCE) {
        if (std::exchange(m_throughDoor, true)) {
            m_pawn->SetTargetVelocity(Vec3(0));
            m_stateMachine.SetState(IDLE);
            return m_pawn->SetIdlingFlag();
        }
        m_castlePosition.z += DOOR_TO_CASTLE_OFFSET;
    }
    RunTowardsCastle((m_aiType == AiType::ARCHER ? ARCHER_CASTLE_RUN_SPEED : SOLDIER_CASTLE_RUN_SPEED) * MaxSpeed());
}
