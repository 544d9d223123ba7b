/*
 * Runs a horse and its rider through one charge. The state machine waits in IDLE, charges when the
 * battle starts, drops the rider past the middle of the stage and lets the horse flee until it is
 * destroyed. Trigger contacts during the charge hurt enemies and knock them down shortly
 * afterwards. m_mounted ties the two halves together: EjectRider clears it, so the rider leaves
 * once, whether he reached the mark or died on the way.
 */
#include "battle/units/cavalry.h"

#include "battle/agents/flock_manager.h"
#include "battle/gameplay_events.h"
#include "core/facade/vexlin.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/levels/level.h"
#include "game/levels/level_manager.h"
#include "game/progress/game_progress_manager.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

using namespace engine;

namespace {

constexpr float HORSE_SPEED_MIN = 10;
constexpr float HORSE_SPEED_MAX = 15;
// Gaining a speed of 10 takes 2.5 seconds and one of 15 takes 3.75.
constexpr float ACCELERATION_RATE = 4;
constexpr float CHARGE_END_TOLERANCE = 1;
constexpr float MIN_KNOCKDOWN_DELAY = 0.05f;
constexpr float MAX_KNOCKDOWN_DELAY = 0.125f;
// The flight from the field
constexpr float TURN_TIME_MULTI = 0.5f;
constexpr float FLEE_Z_OFFSET = 20;
constexpr float OFF_SCREEN_X = 50;

// The wait outlasts the contact, and the enemy may be destroyed in the meantime.
Routine KnockDownAfter(float seconds, Ref<FlockAIController> brain) {
    co_await Seconds(seconds);
    if (brain) brain->KnockDown();
}

} // namespace

void Cavalry::OnCreate() {
    using enum BehaviourState;
    m_stateMachine.RegisterState(IDLE, {}, {}, {});
    m_stateMachine.RegisterState(
        CHARGE, [this] { EnterCharge(); }, [this] { UpdateCharge(); }, {});
    // Passed through at once: EjectRider sets FLEE from within this state's entry.
    m_stateMachine.RegisterState(DISSEMBARK, [this] { EjectRider(FlockAIController::BehaviourState::SEARCH); }, {}, {});
    m_stateMachine.RegisterState(
        FLEE, [this] { EnterFlee(); }, [this] { UpdateFlee(); }, {});
    m_stateMachine.SetState(IDLE);

    GameplayEvents::BattleStart.Subscribe(*this, [this] {
        if (m_mounted) m_stateMachine.SetState(CHARGE);
    });
    GameplayEvents::ZoomSlowDownActivated.Subscribe(*this, [this] { m_audioSource->Stop(); });
    GameplayEvents::ZoomSlowDownFinished.Subscribe(*this, [this] {
        // An idle horse was making no sound before the slowdown, so none is resumed.
        if (!m_stateMachine.IsState(IDLE)) m_audioSource->Play();
    });
    m_trigger->m_triggerEntered.Subscribe(*this, &Cavalry::OnTriggerEnter);
}

// Team and attack power must be set on the rider by now, as the damage, the material and the
// direction are read from them once. With a percentage of 150 an attack power of 10 becomes 15.
void Cavalry::OnStart() {
    m_riderPawn->SetPawnKinematic(true);
    m_riderAiController->SetAsCavalry(*this);
    m_riderPawn->SetInvincible(true);
    const auto percent = Vexlin::GetGameSettings()->gameplaySettings->cavalryDamagePercentIncrease;
    m_cavalryDamage = m_riderPawn->AttackPower() * (static_cast<float>(percent) / 100);
    m_horseMeshRenderer->m_material = m_teamMaterials[m_riderPawn->Team()];
    m_direction = m_riderPawn->Team() == 1 ? -1 : 1;
}

void Cavalry::OnDestroy() {
    // The manager can already be gone when the horse is destroyed.
    if (auto* registry = FlockManager::Instance()) registry->RemoveCavalry(*this);
}

void Cavalry::EnterCharge() {
    m_cavalryAnimator->SetTrigger(PARAM_TRIGGER_START_RUNNING);
    m_desiredHorseSpeed = platform::Rng().Range(HORSE_SPEED_MIN, HORSE_SPEED_MAX);
    if (m_riderPawn) m_riderPawn->SetRunningFlag();
    const auto level = LevelManager::Instance()->ActiveLevel();
    // If no theme matches, the source keeps the clip it had.
    for (const auto& [theme, clip] : m_audioClips) {
        if (level && theme == level->background_theme_prefab_id) m_audioSource->m_clip = clip;
    }
    m_audioSource->Play();
}

void Cavalry::UpdateCharge() {
    // The brain of a dead rider never asks to be dropped, and its root must not be carried away from its ragdoll.
    if (m_riderPawn && m_riderPawn->IsDead()) return EjectRider(FlockAIController::BehaviourState::DEAD);
    m_horseSpeed = glm::clamp(m_horseSpeed + Time().m_delta * ACCELERATION_RATE, 0.0f, m_desiredHorseSpeed);
    Gallop(m_horseSpeed);
    // Each side's mark lies CHARGE_Z_OFFSET beyond the middle of the stage in its own direction.
    // With the middle at z = 100, side 1 at 110 and the other side at 90 both have the offset plus
    // 10 to go.
    const Vec3 stage = LevelManager::Instance()->GetPositionOfStage(GameProgressManager::CurrentStage());
    // A long frame can carry the horse right past its mark.
    const float toGo = CHARGE_Z_OFFSET + (stage.z - Owner().Position().z) * m_direction;
    if (toGo < CHARGE_END_TOLERANCE) {
        m_stateMachine.SetState(BehaviourState::DISSEMBARK);
    }
}

// The horse flees even when the rider is missing. Otherwise he is detached from it first, so that
// its destruction does not take him along, and loses his invincibility last.
void Cavalry::EjectRider(FlockAIController::BehaviourState behaviourState) {
    if (!std::exchange(m_mounted, false)) return;
    m_stateMachine.SetState(BehaviourState::FLEE);
    if (!m_riderPawn) return;
    m_riderObject->SetParent(nullptr);
    m_riderPawn->SetPawnKinematic(false);
    m_riderAiController->ChangeStateRemotely(behaviourState);
    m_riderPawn->SetInvincible(false);
}

void Cavalry::EnterFlee() {
    const Vec3 position = Owner().Position();
    // Both sides leave towards positive x, while z carries on in the direction of the charge.
    m_offScreenEndPos = {OFF_SCREEN_X, position.y, position.z + m_direction * FLEE_Z_OFFSET};
}

void Cavalry::UpdateFlee() {
    const float time = m_stateMachine.GetStateTime();
    const Quat towardsGoal = LookRotation(m_offScreenEndPos - Owner().Position());
    // The share grows with the time in the state: for frames of 0.02 seconds it is 0.01 after a
    // quarter of a second and 0.04 after a whole one, so the turn starts gently.
    Owner().SetRotation(glm::slerp(Owner().Rotation(), towardsGoal, Clamp01(time / TURN_TIME_MULTI * Time().m_delta)));
    Gallop(HORSE_SPEED_MAX);
    // Destroying the horse also takes it off the flock's list, through OnDestroy.
    if (time > MAX_FLEE_TIME) Owner().Destroy();
}

void Cavalry::Gallop(float speed) {
    Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * Time().m_delta);
}

void Cavalry::OnTriggerEnter(Collider& other) {
    if (!m_stateMachine.IsState(BehaviourState::CHARGE) || !m_riderPawn) return;
    // The first contact of any kind sets off the swing, and there is one swing to a charge.
    if (!std::exchange(m_hasSwung, true)) m_riderPawn->PlayAttackAnim();
    auto* brain = other.Owner().GetInChildren<FlockAIController>();
    // Scenery has no brain and friends share the rider's team; neither is hurt.
    if (!brain || brain->GetControlledPawn().Team() == m_riderPawn->Team()) return;
    FlockAgentPawn& enemy = brain->GetControlledPawn();
    m_riderPawn->DoDamage(enemy, m_cavalryDamage);
    enemy.SetTargetVelocity(Vec3(0));
    // The random delay keeps enemies struck together from falling in the same instant.
    Run(KnockDownAfter(platform::Rng().Range(MIN_KNOCKDOWN_DELAY, MAX_KNOCKDOWN_DELAY), brain));
}
