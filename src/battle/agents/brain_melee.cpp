// A soldier's round: search, turn, charge, leap or swing, lie or wait, fall back, and search again.
#include "battle/agents/flock_ai_controller.h"
#include "battle/camera/camera_controller.h"
#include "battle/teams/teams_manager.h"
#include "battle/units/cavalry.h"
#include "game/game_manager.h"
#include "platform/platform.h"

using engine::Vec3;
using platform::Rng;
using enum FlockAIController::BehaviourState;

namespace {

// Multiples of the maximum speed
constexpr float FIRST_CHARGING_SPEED = 2;
constexpr float MELEE_CHARGING_SPEED = 1.4f;

// Seconds
constexpr float SEARCH_PATIENCE = 5;

// Metres
constexpr float HIT_DISTANCE = 0.8f;
constexpr float ATTAK_JUMP_DISTANCE_FIRST = 4;
constexpr float ATTAK_JUMP_DISTANCE = 2;
constexpr float ATTACK_MELEE_DISTANCE = 1.4f;
constexpr float RETREAT_RADIUS = 6;

// Seconds
constexpr float MIN_TURN_TIME = 0.2f, MAX_TURN_TIME = 0.4f;
constexpr float ATTACK_TIME = 0.8f;
constexpr float WAIT_AFTER_ATTACK = 0.1f;
constexpr float JUMP_TIME = 0.4f;
constexpr float JUMP_PUSH_TIME = 0.1f;
constexpr float KNOCK_TIME = 1;
constexpr float MIN_WAIT_AFTER_FALL = 0.05f, MAX_WAIT_AFTER_FALL = 0.1f;

// Newtons on every part, before the force multiplier
constexpr float LEAP_FORWARD_PUSH = 75;
constexpr float LEAP_UP_PUSH = 236;
constexpr float HOP_UP_PUSH = 175;

// Personal-space weightings
constexpr float FIGHTING_SPACE = 0.5f;
// These weightings scale the neighbours' repulsion in FlockSpeed, so a retreating soldier is
// pushed away twice as hard as a fighting one.
constexpr float RETREATING_SPACE = 1;
constexpr float LYING_SPACE = 0.1f;

// A full circle a second, so a turn of 0.2 to 0.4 s can swing the heading by about 72 to 144
// degrees.
constexpr float TURN_RATE = 2 * engine::PI;
constexpr float JUMPING_FOOT_MASS = 6;
/// After the first charge, one frame in this many is willing to jump.
constexpr int JUMP_ODDS = 4;
constexpr float FIRST_HIT_ZOOM = 10;

} // namespace

void FlockAIController::UpdateSearch() {
    if (StateTime() <= 0) return;
    // Survivors that stay out of each other's sight would leave the fight without an end.
    if (!IHaveAnEnemy()) ChooseNearestEnemy(StateTime() > SEARCH_PATIENCE ? INFINITY : m_battleRadius);
    if (IHaveAnEnemy()) {
        m_stateMachine.SetState(TURN);
    } else if (TeamsManager::Instance()->TeamLivingCount(m_pawn->OtherTeam()) > 0) {
        RunTowardsCentreOfBattle(MaxSpeed());
    }
}

void FlockAIController::EnterTurn() {
    m_turnTime = Rng().Range(MIN_TURN_TIME, MAX_TURN_TIME);
    m_personalSpaceWeighting = FIGHTING_SPACE;
}

void FlockAIController::UpdateTurn() {
    if (!m_targetPawn) {
        m_stateMachine.SetState(SEARCH);
    } else if (StateTime() < m_turnTime) {
        VeerTowardsPosition(m_targetPawn->GetPosition(), TURN_RATE);
    } else if (!m_targetPawn->IsLyingDown()) {
        // A target on the ground holds him in this state beyond his turning time, on his last
        // heading, until it is up. A dead one does not count as lying down: he goes on to CHARGE,
        // which sends him back to SEARCH.
        m_stateMachine.SetState(CHARGE);
    }
}

void FlockAIController::EnterCharge() {
    m_pawn->SetRunningFlag();
    m_personalSpaceWeighting = FIGHTING_SPACE;
}

void FlockAIController::UpdateCharge() {
    // The roll is made anew on every update, and the reach changes with it. At 1.7 m, a roll of 0
    // gives a reach of 2 and he leaps; any other gives 1.4 and he runs on. Within 1.4 m he attacks
    // either way. The first charge skips the roll and leaps from 4 m.
    const bool jump = m_firstCharge || Rng().Range(0, JUMP_ODDS) == 0;
    const float reach = m_firstCharge ? ATTAK_JUMP_DISTANCE_FIRST : jump ? ATTAK_JUMP_DISTANCE : ATTACK_MELEE_DISTANCE;
    if (!m_targetPawn || m_targetPawn->IsDead()) {
        m_stateMachine.SetState(SEARCH);
    } else if (DistanceToEnemy() > reach) {
        RunTowardsEnemy((m_firstCharge ? FIRST_CHARGING_SPEED : MELEE_CHARGING_SPEED) * MaxSpeed(), 1);
    } else {
        m_stateMachine.SetState(jump ? JUMP_ATTACK : ATTACK);
    }
}

void FlockAIController::EnterJumpAttack() {
    ShareAtackStart();
    m_pawn->DoJumpAttack();
    // The charge has left the target velocity pointing roughly at the enemy, so it gives the
    // direction of the leap. Only the first leap uses it; later ones go straight up.
    const Vec3 heading = engine::Normalised(engine::Flat(m_pawn->GetTargetVelocity()));
    const Vec3 push =
        m_firstCharge ? heading * LEAP_FORWARD_PUSH + engine::UP * LEAP_UP_PUSH : engine::UP * HOP_UP_PUSH;
    m_pawn->ApplyForceToWholeRagdollOverDuration(push * GameManager::FORCE_MULTIPLIER, JUMP_PUSH_TIME);
    for (const auto& foot : m_feets) foot->SetMass(JUMPING_FOOT_MASS);
}

void FlockAIController::UpdateJumpAttack() {
    ShareAtackUpdate();
    if (StateTime() > JUMP_TIME) m_stateMachine.SetState(KNOCKED_DOWN);
}

void FlockAIController::ExitJumpAttack() {
    // Cleared on the way out, because EnterJumpAttack still needs it to choose the push.
    m_firstCharge = false;
    // Undoes the mass set on entry. The two lists must match index for index.
    for (size_t i = 0; i < m_feets.size(); ++i) m_feets[i]->SetMass(m_originalFeetMass[i]);
}

void FlockAIController::EnterAttack() {
    m_pawn->SetRunningFlag();
    m_pawn->PlayAttackAnim();
    ShareAtackStart();
    m_pawn->ResetPinWeight();
}

void FlockAIController::UpdateAttack() {
    if (m_targetPawn) RunTowardsEnemy(MaxSpeed(), 1);
    ShareAtackUpdate();
    if (StateTime() > ATTACK_TIME) Wait(WAIT_AFTER_ATTACK);
}

void FlockAIController::ZoomAndSlowCamOnTarget(engine::Object& target) {
    CameraController::Instance()->ZoomBattleCamOnTarget(&target, FIRST_HIT_ZOOM, {});
}

void FlockAIController::ShareAtackStart() {
    // The shared flag is set by the first attack that has a target, and attacks after that leave
    // the camera alone. An attack without a target does not use up the moment, as the test stops
    // before the exchange.
    if (m_targetPawn && !std::exchange(*s_slowedDown, true)) {
        CameraController& camera = *CameraController::Instance();
        camera.PositionCenterHit(m_targetPawn->Owner(), m_pawn->Owner());
        ZoomAndSlowCamOnTarget(*camera.CenterImpactTransform());
    }
    m_hasDamagedEnemy = false;
}

void FlockAIController::ShareAtackUpdate() {
    // Called on every update of a leap or a swing, it lands at most one blow per attack: the flag
    // set at the end blocks the rest until ShareAtackStart clears it.
    if (m_hasDamagedEnemy || !m_targetPawn || m_targetPawn->IsDead() || m_pawn->IsDead()) return;
    if (DistanceToEnemy() >= HIT_DISTANCE) return;
    // An invincible target loses no health, but the blow still counts as landed and still knocks
    // it down. The -1 selects the pawn's own attack power.
    if (!m_targetPawn->IsInvincible()) m_pawn->DoDamage(*m_targetPawn, -1);
    Run(KnockDownDelay());
    m_hasDamagedEnemy = true;
}

// A frame later, so that two who strike together both land their blows.
engine::Routine FlockAIController::KnockDownDelay() {
    co_await engine::NextFrame();
    // Tested only after the wait, since the target may have gone in the meantime.
    if (m_targetPawnController) m_targetPawnController->KnockDown();
}

void FlockAIController::EnterKnockedDown() {
    if (m_cavalryParent) m_cavalryParent->EjectRider(KNOCKED_DOWN);
    m_pawn->KnockDown();
    m_targetVelocity = m_pawn->GetTargetVelocity();
    m_personalSpaceWeighting = LYING_SPACE;
}

void FlockAIController::UpdateKnockedDown() {
    // The velocity saved on entry is fed back in proportion to the time: a quarter of it after
    // 0.25 s, all of it after 1 s.
    if (StateTime() <= KNOCK_TIME) return m_pawn->SetTargetVelocity(m_targetVelocity * (StateTime() / KNOCK_TIME));
    m_pawn->GetUp();
    Wait(Rng().Range(MIN_WAIT_AFTER_FALL, MAX_WAIT_AFTER_FALL));
}

void FlockAIController::Wait(float seconds) {
    // Must be stored before the change of state, because EnterWait reads it.
    m_waitTime = seconds;
    m_stateMachine.SetState(WAIT);
}

void FlockAIController::EnterWait() {
    m_pawn->ResetPinWeight();
    m_pawn->SetTargetVelocity(Vec3(0));
    m_personalSpaceWeighting = FIGHTING_SPACE;
    if (m_waitTime > 0) m_pawn->SetIdlingFlag();
}

void FlockAIController::UpdateWait() {
    Flock();
    if (StateTime() > m_waitTime) m_stateMachine.SetState(RETREAT);
}

void FlockAIController::EnterRetreat() {
    // Uses the radius from before the next lines narrow it to 6 m. An enemy found here is kept, so
    // the SEARCH that follows can pass straight on to TURN.
    ChooseNearestEnemy(m_battleRadius);
    m_pawn->SetRunningFlag();
    m_battleRadius = RETREAT_RADIUS;
    m_personalSpaceWeighting = RETREATING_SPACE;
}

void FlockAIController::UpdateRetreat() {
    if (m_pawn->DistanceToBattleCentre() > m_battleRadius) {
        RunTowardsCenterOfBattle(MaxSpeed());
    } else {
        m_stateMachine.SetState(SEARCH);
    }
}
