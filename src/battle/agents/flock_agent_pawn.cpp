// An agent's life cycle and how its body moves.
#include "battle/agents/flock_agent_pawn.h"

#include "battle/agents/flock_manager.h"
#include "battle/feedback/unit_hud.h"
#include "battle/gameplay_events.h"
#include "battle/layers.h"
#include "battle/movers/flock_move_controller.h"
#include "battle/movers/zones.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "core/utils/list_extensions.h"
#include "engine/physics/collider.h"
#include "game/game_manager.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

using engine::Flat;
using engine::Vec3;
using Mode = engine::ActiveRagdoll::Mode;

namespace {

constexpr float MUSCLE_SPRING = 100;
/// Any slower, and it keeps facing the way it was.
constexpr float MIN_TURNING_SPEED = 0.01f;
// Below this height an active agent is taken to have fallen out of the battle and dies.
constexpr float DEADLY_HEIGHT = -10;
constexpr float HEAD_IMPACT_DISTANCE = 0.3f;
constexpr float SCRIPTED_MOVE_SECONDS = 0.5f;

} // namespace

void FlockAgentPawn::OnCreate() {
    GameplayEvents::BattleStart.Subscribe(*this, &FlockAgentPawn::OnBattleStart);
    if (auto* collider = Owner().Get<engine::Collider>()) {
        collider->m_triggerEntered.Subscribe(*this, &FlockAgentPawn::OnTriggerEnter);
        collider->m_triggerLeft.Subscribe(*this, &FlockAgentPawn::OnTriggerExit);
    }
    m_ragdoll->m_muscleSpring = MUSCLE_SPRING;
    m_shadow->SetActive(GameManager::Instance()->IsLowEndDevice());
    TeamsManager::Instance()->RegisterPawn(*this);
}

void FlockAgentPawn::OnStart() {
    // SetHealth writes both values, so health given before the start survives this line.
    m_health = m_maxHealth;
    m_myRunningTransitionLabel = VXCore::ListExtensions::GetRandom(m_runningTransitionLabels);
    // The team must be set by now and be 0 or 1, as `at` throws for anything else.
    SetMaterial(m_teamMaterials.at(m_team));
    SetPinWeight(MAX_WEIGHT);
    for (auto* body : m_ragdoll->Owner().GetAllInChildren<engine::RigidBody>()) {
        // Weapons are left out so that the push of a leap acts on the body alone. The list is
        // gathered once, and bodies added later do not join it.
        if (body->Owner().m_tag != WEAPON_TAG) m_rigidbodies.emplace_back(body);
    }
    m_goreEnabled = Vexlin::GetGameSettings()->gameplaySettings->goreVFXEnabled;
    ChooseMeshDetail();
}

void FlockAgentPawn::OnBattleStart() {
    // Riders are left as they are here; ExitOnHorse makes the same two changes when one loses his
    // horse.
    if (m_aiType == AiType::SOLDIER) {
        ResetPinWeight();
        m_ragdoll->SetMode(Mode::ACTIVE);
    } else if (m_aiType == AiType::ARCHER) {
        SetPawnKinematic(false);
    }
}

void FlockAgentPawn::OnFrame() {
    // Runs for the fallen and the dead too, for whom the wanted velocity is zero, so it brings
    // them to a halt. Turning and the height check are for active agents only.
    MatchTargetVelocity();
    if (m_agentState != AgentState::ACTIVE) return;
    RotateTowardsVelocity(m_targetVelocity);
    CheckHeight();
}

void FlockAgentPawn::OnPhysicsStep() {
    // Spends what ApplyForceToWholeRagdollOverDuration has stored, one physics step at a time: 0.1
    // s at a step of 0.02 s gives five pushes.
    if (m_forceOverDurationTimer <= 0) return;
    for (const auto& body : m_rigidbodies) {
        if (body) body->AddForce(m_forceOverDuration);
    }
    m_forceOverDurationTimer -= engine::Time().m_physicsStep;
    // What rounding leaves must not buy another step.
    if (m_forceOverDurationTimer < engine::Time().m_physicsStep / 100) m_forceOverDurationTimer = 0;
}

void FlockAgentPawn::OnDestroy() {
    if (m_unitHUD) m_unitHUD->Owner().Destroy();
    // Either manager may be gone before the pawn is, so each is tested before the pawn takes
    // itself off its lists.
    if (FlockManager* flock = FlockManager::Instance()) {
        flock->RemoveArcher(*this);
        flock->RemoveControlledPawn(*this);
    }
    if (TeamsManager* teams = TeamsManager::Existing()) teams->UnregisterPawn(*this);
}

void FlockAgentPawn::SetAiControllerType(AiType type) {
    m_aiType = type;
    if (type != AiType::ARCHER) return;
    const auto archers = Vexlin::GetGameSettings()->gameplaySettings->archerSettings;
    // Without archer settings the minimum hit percentage keeps its default of 0.
    if (archers) m_archerMinHitPercentage = archers->archerHitPercentage;
}

float FlockAgentPawn::DistanceToBattleCentre() const {
    return glm::length(Flat(Owner().Position() - m_battleCentre));
}

bool FlockAgentPawn::HeadImpact() const {
    // The reference head follows the animation and the other follows physics, so a gap between
    // them shows that something has struck the head.
    return glm::distance(m_referenceHead->Position(), m_ragdollHead->Position()) > HEAD_IMPACT_DISTANCE;
}

void FlockAgentPawn::MatchTargetVelocity() {
    const float delta = engine::Time().m_delta;
    // With no time passed there is nothing to correct, and the leash below divides by this value.
    if (delta <= 0) return;
    Vec3 wanted = m_agentState == AgentState::ACTIVE ? m_targetVelocity : Vec3(0);
    // A ragdoll that only copies the animation cannot stray; it is just drawn a frame after its root has moved.
    if (m_ragdollHips && m_ragdoll->IsPhysical()) {
        const Vec3 offset = Flat(Owner().Position() - m_ragdollHips->Position());
        const float distance = glm::length(offset);
        // Past the leash, steering gives way to a velocity that brings the root back to exactly
        // 0.4 m from the hips in one frame. At 0.5 m the factor is 0.4 / 0.5 - 1 = -0.2, a move of
        // 0.1 m towards the hips, which at a delta of 0.02 s is 5 m/s.
        if (distance > MAX_TARGET_DISTANCE) wanted = offset * (MAX_TARGET_DISTANCE / distance - 1) / delta;
    }
    // Only the level part is corrected, so falling and jumping are left to physics.
    const Vec3 change = Flat(wanted - GetVelocity());
    const Vec3 force = change * SPEED_MULTIPLIER * GameManager::FORCE_MULTIPLIER * delta;
    // The threshold is compared with a squared length, so it must be given as the square of the
    // smallest force worth applying.
    if (engine::LengthSquared(force) <= FlockManager::Instance()->m_forceThreshold) return;
    // An active ragdoll is steered by force and takes time to respond; in the other modes the
    // level velocity is set outright.
    if (m_ragdoll->GetMode() == Mode::ACTIVE) {
        m_rigidbody->AddForce(force);
    } else {
        m_rigidbody->SetVelocity(GetVelocity() + change);
    }
}

void FlockAgentPawn::RotateTowardsVelocity(Vec3 velocity) {
    if (glm::length(velocity) < MIN_TURNING_SPEED) return;
    // With x before z, the angle is measured from +z: a velocity of (1, 0, 0) gives 90 degrees and
    // faces the body along +x.
    Owner().SetRotation(glm::angleAxis(std::atan2(velocity.x, velocity.z), engine::UP));
}

void FlockAgentPawn::CheckHeight() {
    if (Owner().Position().y < DEADLY_HEIGHT) Die();
}

void FlockAgentPawn::TurnToTarget(const engine::Object& target) {
    // On an active agent this lasts only while the target velocity is close to zero; otherwise
    // OnFrame turns it back to its direction of travel.
    Owner().LookAt(target.Position());
}

void FlockAgentPawn::MoveTo(Vec3 position) {
    // Happens even when there is no mover to carry out the move.
    m_ragdoll->SetMode(Mode::KINEMATIC);
    auto* mover = Owner().Get<FlockMoveController>();
    if (!mover) return;
    SetRunningFlag();
    // The callback uses this pawn half a second later, so it is tied to the pawn's life in case it
    // is destroyed on the way.
    mover->MoveTo(position, SCRIPTED_MOVE_SECONDS, engine::WhileAlive(*this, [this] {
                      SetIdlingFlag();
                      Owner().SetRotation(engine::NO_ROTATION);
                  }));
}

void FlockAgentPawn::ApplyForceToWholeRagdollOverDuration(Vec3 force, float seconds) {
    // Replaces a push still in progress instead of adding to it.
    m_forceOverDuration = force;
    m_forceOverDurationTimer = seconds;
}

void FlockAgentPawn::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().Layer() == Layer::JUMP_ZONE) {
        // Zones may overlap, so they are counted: leaving one of two still leaves 1. The count
        // goes up before the component is looked for, because OnTriggerExit goes by the layer
        // alone and the two must balance.
        ++m_surroundings.m_jumpZoneCount;
        const auto* zone = other.Owner().Get<JumpZone>();
        if (!zone) return;
        // These values come from the zone entered last and stay after it is left, so only the
        // count tells whether they apply.
        m_surroundings.m_jumpRequiredPush = zone->RequiredPush();
        m_surroundings.m_jumpVerticalForce = zone->VerticalForce();
        m_surroundings.m_jumpDurationOfHorizontalMotion = zone->DurationOfHorizontalMotion();
    } else if (const auto* fan = other.Owner().Get<FanCollider>()) {
        m_surroundings.m_windForce = fan->WindSpeed();
    }
}

void FlockAgentPawn::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().Layer() == Layer::JUMP_ZONE) {
        --m_surroundings.m_jumpZoneCount;
    } else if (other.Owner().Get<FanCollider>()) {
        m_surroundings.m_windForce = Vec3(0);
    }
}
