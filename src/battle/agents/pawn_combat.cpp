// How an agent deals and takes blows, falls, gets up and dies.
#include "battle/agents/flock_agent_pawn.h"
#include "battle/camera/camera_controller.h"
#include "battle/feedback/random_gore_vfx.h"
#include "battle/gameplay_events.h"
#include "battle/layers.h"
#include "battle/teams/teams_manager.h"
#include "battle/units/arrow.h"
#include "battle/weapons/weapon_scriptable.h"
#include "core/facade/vexlin.h"
#include "core/utils/list_extensions.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/game_manager.h"
#include "platform/platform.h"

using engine::Vec3;

namespace {

constexpr float GET_UP_SECONDS = 0.5f;
constexpr float FALL_SECONDS = 0.3f;
constexpr float LIMP_SECONDS = 0.5f;
constexpr float FINAL_BLOW_FORCE = 1000;
constexpr float FINAL_BLOW_SECONDS = 0.01f;
constexpr float FINAL_BLOW_ZOOM = 5;

// The speeds that a blow gives a falling body: along the blow for each metre of a part's height, so that it
// keels over, and upwards.
constexpr float TOPPLE_SPEED = 2.6f;
constexpr float TOPPLE_LIFT = 2;

double SecondsInLevel() {
    return engine::Time().m_now - engine::Time().m_sceneLoadedAt;
}

} // namespace

bool FlockAgentPawn::TakeDamage(float attackStrength) {
    m_health -= attackStrength;
    Vexlin::TriggerHaptics(VXHaptics::HapticType::LIGHT);
    if (m_health > 0 && m_aiType != AiType::ARCHER) return false;
    m_health = 0;
    Die();
    return true;
}

bool FlockAgentPawn::DoDamage(FlockAgentPawn& target, float overrideAttackPower) {
    if (const auto& set = m_equippedWeaponSet) {
        const auto weapon = set->rightHandWeapon ? set->rightHandWeapon : set->leftHandWeapon;
        if (weapon && !weapon->audioClipImpacts.empty()) {
            m_weaponAudioSource->m_clip = VXCore::ListExtensions::GetRandom(weapon->audioClipImpacts);
            m_weaponAudioSource->Play();
        }
    }
    target.m_blowDirection = engine::Normalised(engine::Flat(target.GetPosition() - GetPosition()));
    return target.TakeDamage(overrideAttackPower > 0 ? overrideAttackPower : m_attackPower);
}

void FlockAgentPawn::DoJumpAttack() {
    SpawnDustEffect();
    m_canFallOver = false;
    SetPinWeight(JUMP_WEIGTH);
    PlayJumpAnim();
}

void FlockAgentPawn::FireArrow(FlockAgentPawn& target) {
    const bool hits = platform::Rng().Range(0.0f, 100.0f) <= m_archerMinHitPercentage;
    Vexlin::PlayOneShotSFX(VXAudio::RandomClip(Vexlin::Sounds().ArrowLetLoose));
    engine::Object& arrow = engine::Instantiate(m_arrow, nullptr, {m_hands[LEFT_HAND]->Owner().Position()});
    arrow.Get<Arrow>()->MoveToTarget(*this, target, hits);
}

void FlockAgentPawn::Die() {
    if (IsDead()) return;
    m_animator->SetTrigger(ANIM_PARAM_FALL_OVER);
    m_agentState = AgentState::DEAD;
    m_ragdoll->Kill();
    m_forceOverDurationTimer = 0;
    Topple();
    // The root too, or the living would stumble over something that they cannot see.
    Owner().SetLayer(Layer::RAGDOLL_DEAD);
    for (const engine::Muscle& muscle : m_ragdoll->m_muscles) muscle.m_body->Owner().SetLayer(Layer::RAGDOLL_DEAD);
    if (m_goreEnabled) m_deathGoreParticlePicker->PlayRandomVFX();
    Vexlin::PlayOneShotSFX(VXAudio::RandomClip(Vexlin::Sounds().SoldierDeaths));
    m_deathTime = SecondsInLevel();
    SetMaterial(m_deadMaterial);
    StopAllRoutines();

    TeamsManager& teams = *TeamsManager::Instance();
    if (teams.IsLastAliveOnTeam(m_team)) {
        GameplayEvents::SendFinalBlow();
        ApplyFinalBlow();
        const auto report = engine::WhileAlive(*this, [this] { TeamsManager::Instance()->TeamMemberDied(m_team); });
        CameraController::Instance()->ZoomBattleCamOnTarget(m_ragdollHips.Get(), FINAL_BLOW_ZOOM, report);
    } else {
        teams.TeamMemberDied(m_team);
        DisplayDeathIcon();
    }
    GameplayEvents::SendPawnDied(*this);
}

bool FlockAgentPawn::HasBeenDeadForAWhile(float seconds) const {
    return IsDead() && SecondsInLevel() - m_deathTime > seconds;
}

void FlockAgentPawn::ApplyFinalBlow() {
    const Vec3 direction = engine::Normalised(engine::Flat(m_pelvis->Velocity()));
    ApplyForceToWholeRagdollOverDuration(direction * FINAL_BLOW_FORCE * GameManager::FORCE_MULTIPLIER,
                                         FINAL_BLOW_SECONDS);
}

// Without this a body that loses its pins would only sag where it stands.
void FlockAgentPawn::Topple() {
    const Vec3 direction = std::exchange(m_blowDirection, Vec3(0));
    if (direction == Vec3(0)) return;
    const float ground = GetPosition().y;
    for (const engine::Muscle& muscle : m_ragdoll->m_muscles) {
        engine::RigidBody& body = *muscle.m_body;
        const float height = glm::clamp(body.Owner().Position().y - ground, 0.0f, 1.5f);
        body.AddForce(direction * TOPPLE_SPEED * height + engine::UP * TOPPLE_LIFT, engine::ForceMode::VELOCITY_CHANGE);
        body.AddTorque(glm::cross(engine::UP, direction) * TOPPLE_SPEED, engine::ForceMode::VELOCITY_CHANGE);
    }
}

void FlockAgentPawn::LieDown() {
    // Or it would finish, and stand the body up in the middle of this fall.
    m_gettingUp.Stop();
    m_canFallOver = false;
    m_animator->SetTrigger(ANIM_PARAM_FALL_OVER);
    m_agentState = AgentState::LYING_DOWN;
}

void FlockAgentPawn::KnockDown() {
    if (IsDead()) return;
    m_forceOverDurationTimer = 0;
    LieDown();
    SetPinWeight(KNOCK_DOWN_WEIGTH);
    m_ragdoll->SetMode(engine::ActiveRagdoll::Mode::ACTIVE);
    Topple();
}

void FlockAgentPawn::GetUp() {
    m_gettingUp.Stop();
    m_gettingUp = Run(GetUpRoutine());
}

engine::Routine FlockAgentPawn::GetUpRoutine() {
    if (IsDead()) co_return;
    Owner().SetPosition(GetPosition());
    m_animator->SetTrigger(ANIM_PARAM_GETUP);
    m_ragdoll->Revive();
    m_blowDirection = Vec3(0);
    const float startWeight = m_ragdoll->m_pinWeight;
    for (float time = 0; time < GET_UP_SECONDS;) {
        time += engine::Time().m_delta;
        SetPinWeight(glm::mix(startWeight, STANDAR_WEIGHT, engine::Clamp01(time / GET_UP_SECONDS)));
        co_await engine::NextFrame();
    }
    ResetPinWeight();
    m_canFallOver = true;
    m_agentState = AgentState::ACTIVE;
}

engine::Routine FlockAgentPawn::FallOverRoutine() {
    if (IsDead()) co_return;
    LieDown();
    co_await engine::Seconds(FALL_SECONDS);
    m_ragdoll->Kill();
    co_await engine::Seconds(LIMP_SECONDS);
    co_await GetUpRoutine();
}

void FlockAgentPawn::KillPuppet() {
    if (IsDead()) return;
    StopAllRoutines();
    m_targetVelocity = Vec3(0);
    m_ragdoll->Kill();
    m_agentState = AgentState::LYING_DOWN;
}
