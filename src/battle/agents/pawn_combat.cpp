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

// What a blow does to a falling body, in metres and radians a second: it throws it back and keels it over.
constexpr float TOPPLE_SPEED = 2.9f;
constexpr float TOPPLE_SPIN = 3.6f;
/// It leaves the body rising at this speed, less for each metre that it is up already, so that even one hit at the
/// top of a hop is down again by the time that it gets up.
constexpr float TOPPLE_RISE = 3.8f;
constexpr float TOPPLE_RISE_LOST = 1.2f;
/// A body that is down already only jolts.
constexpr float JOLT_SHARE = 0.5f;
constexpr float KILLING_SHARE = 1.25f;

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
    const bool killed = target.TakeDamage(overrideAttackPower > 0 ? overrideAttackPower : m_attackPower);
    // One that is getting up is about to be knocked down again, and takes the blow then.
    if (target.IsLyingDown() && target.m_ragdoll->m_pinWeight <= KNOCK_DOWN_WEIGTH) target.Topple(JOLT_SHARE);
    return killed;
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
    SetAgentState(AgentState::DEAD);
    m_ragdoll->Kill();
    m_forceOverDurationTimer = 0;
    Topple(KILLING_SHARE);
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
void FlockAgentPawn::Topple(float share) {
    const Vec3 direction = std::exchange(m_blowDirection, Vec3(0));
    if (direction == Vec3(0)) return;
    const Vec3 hips = m_pelvis->Position();
    const float rise = TOPPLE_RISE * share - TOPPLE_RISE_LOST * (hips.y - GetPosition().y);
    const Vec3 push = direction * TOPPLE_SPEED * share + engine::UP * (rise - m_pelvis->Velocity().y);
    const Vec3 spin = glm::cross(engine::UP, direction) * TOPPLE_SPIN * share;
    for (const engine::Muscle& muscle : m_ragdoll->m_muscles) {
        engine::RigidBody& body = *muscle.m_body;
        body.AddForce(push + glm::cross(spin, body.Position() - hips), engine::ForceMode::VELOCITY_CHANGE);
        body.AddTorque(spin, engine::ForceMode::VELOCITY_CHANGE);
    }
}

// The root stays upright when the body falls, and the others must not run into what they cannot see.
void FlockAgentPawn::SetAgentState(AgentState state) {
    m_agentState = state;
    Owner().SetLayer(IsDead() ? Layer::RAGDOLL_DEAD : IsLyingDown() ? Layer::AGENT_DOWN : Layer::AGENT);
}

void FlockAgentPawn::LieDown() {
    // Or it would finish, and stand the body up in the middle of this fall.
    m_gettingUp.Stop();
    m_canFallOver = false;
    m_animator->SetTrigger(ANIM_PARAM_FALL_OVER);
    SetAgentState(AgentState::LYING_DOWN);
}

void FlockAgentPawn::KnockDown() {
    if (IsDead()) return;
    m_forceOverDurationTimer = 0;
    LieDown();
    SetPinWeight(KNOCK_DOWN_WEIGTH);
    m_ragdoll->SetMode(engine::ActiveRagdoll::Mode::ACTIVE);
    Topple(1);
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
    SetAgentState(AgentState::ACTIVE);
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
    SetAgentState(AgentState::LYING_DOWN);
}
