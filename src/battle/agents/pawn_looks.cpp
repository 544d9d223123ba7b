// An agent's meshes, animations, effects and marker.
#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/feedback/unit_hud.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/game_manager.h"
#include "game/levels/level_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/upgrades/project_upgrade_manager.h"

namespace {

/// A larger fight is drawn with the simple meshes.
constexpr int MAX_DETAILED_AGENTS = 14;

} // namespace

void FlockAgentPawn::ChooseMeshDetail() {
    const ChunkData* chunk = LevelManager::Instance()->GetChunkData(GameProgressManager::CurrentStage());
    // A stage without chunk data counts as having no enemies, so the army alone decides the
    // detail.
    const int agents = ProjectUpgradeManager::GetArmyNumber() + (chunk ? chunk->NumberOfEnemies() : 0);
    // The comparison serves as the index: 14 agents give false and mesh 0, 15 give true and mesh
    // 1, the simple one.
    for (const SkinPart& part : m_skin) part.m_renderer->m_mesh = part.m_lodMesh[agents > MAX_DETAILED_AGENTS];
}

void FlockAgentPawn::SetMaterial(const engine::Material& material) {
    for (const SkinPart& part : m_skin) part.m_renderer->m_material = material;
}

void FlockAgentPawn::ShowAsChampion(bool champion) {
    if (m_championMark) m_championMark->SetActive(champion);
}

void FlockAgentPawn::DisplayDeathIcon() {
    GameManager::Instance()->DisplayDeathIcon(Owner(), true, m_team == 0 ? m_friendlyColour : m_enemyColour, {});
}

void FlockAgentPawn::SpawnDustEffect() {
    GameManager& game = *GameManager::Instance();
    if (game.IsLowEndDevice()) return;
    auto* dust = game.DustPool().GetElement<engine::ParticleSystem>();
    // The pool may have no element to give, and then the jump goes without dust.
    if (!dust) return;
    dust->Owner().SetPosition(m_ragdollHips->Position());
    dust->Play();
}

void FlockAgentPawn::SetUnitHUD(UnitHUD* hud) {
    m_unitHUD = hud;
}

// Passing no name hides the HUD, and so does switching off the manager's setting, whatever name is
// passed.
void FlockAgentPawn::ShowState(std::optional<std::string_view> name) {
    if (!m_unitHUD) return;
    if (name && FlockManager::Instance()->m_showUnitHUDs) {
        m_unitHUD->SetName(*name);
    } else {
        m_unitHUD->Owner().SetActive(false);
    }
}

void FlockAgentPawn::SetHasTargetParam(bool hasTarget) {
    m_animator->SetBool(ANIM_PARAM_HAS_TARGET, hasTarget);
}

void FlockAgentPawn::SetOnHorseFlag(bool onHorse) {
    m_animator->SetBool(ON_HORSE_ANIM_PARAM, onHorse);
}

void FlockAgentPawn::SetRunningFlag() {
    // Clears the blend values that a jump attack leaves at 1, before the run begins.
    SetAttackAnimParams(false);
    m_animator->SetBool(m_myRunningTransitionLabel, true);
    m_animator->SetFloat(RUN_HOLDING_WEAPON_BLEND_PARAM, m_weaponBlendInt);
}

void FlockAgentPawn::SetIdlingFlag() {
    m_animator->SetBool(m_myRunningTransitionLabel, false);
}

void FlockAgentPawn::SetAttackAnimParams(bool isJumping) {
    m_animator->SetFloat(WEAPON_HANDS_BLEND_PARAM, m_weaponBlendInt);
    // The flag converts to 0 for a standing attack and 1 for a jump, which sets both blends to the
    // same end.
    m_animator->SetFloat(ATTACK_TYPE_BLEND_PARAM, isJumping);
    m_animator->SetFloat(ATTACK_VARIATION_BLEND_PARAM, isJumping);
}

void FlockAgentPawn::PlayAttackAnim() {
    SetAttackAnimParams(false);
    // Both kinds of attack fire this same trigger and differ just in the blends, so these have to
    // be set first.
    m_animator->SetTrigger(ATTACK_TRIGGER);
}

void FlockAgentPawn::PlayJumpAnim() {
    SetAttackAnimParams(true);
    m_animator->SetTrigger(ATTACK_TRIGGER);
}

void FlockAgentPawn::PlayDropAnim() {
    m_animator->SetTrigger(ANIM_PARAM_DROP);
}

void FlockAgentPawn::PlayCelebrateAnim() {
    // Without this check the state set below would overwrite DEAD, and the body would count as
    // active again.
    if (IsDead()) return;
    m_animator->SetTrigger(ANIM_PARAM_CELEBRATE);
    // Also puts the root back on the layer of standing agents, for one that was lying down when
    // the round ended.
    SetAgentState(AgentState::ACTIVE);
    // The mode stays kinematic until something sets another, as KnockDown does when it makes the
    // ragdoll active.
    m_ragdoll->SetMode(engine::ActiveRagdoll::Mode::KINEMATIC);
}
