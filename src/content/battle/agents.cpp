/*
 * Assembles agents, and the objects that run a battle, out of components. An agent's capsule,
 * pawn, brain, animator and sounds share one object, and its ragdoll sits beside that object under
 * the same root. Dressing then hangs the meshes, shadow and death effects on the ragdoll's parts,
 * so that they follow the physical body and not the capsule. The ragdoll has to be built first,
 * because the pawn, the hands and the brain all take references to its parts.
 */
#include "content/battle/agents.h"

#include "battle/agents/flock_ai_controller.h"
#include "battle/agents/flock_manager.h"
#include "battle/feedback/foot_step_player.h"
#include "battle/feedback/random_gore_vfx.h"
#include "battle/feedback/sfx_listener.h"
#include "battle/feedback/team_color_picker.h"
#include "battle/layers.h"
#include "battle/teams/teams_manager.h"
#include "battle/weapons/weapon_manager.h"
#include "content/battle/ragdoll.h"
#include "content/characters/humanoid_animator.h"
#include "content/characters/humanoid_meshes.h"
#include "content/effects/battle_effects.h"
#include "content/palette.h"
#include "content/weapons/weapon_models.h"
#include "content/weapons/weapons.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/upgrades/project_upgrade_manager.h"

namespace content {
namespace {

using engine::Object;

// The capsule that carries an agent. The steering gain assumes about this mass.
constexpr float ROOT_MASS = 1;
/// Well under half the reach of a blow, so that one can be landed in a crush.
constexpr float ROOT_RADIUS = 0.25f;
constexpr float ROOT_HEIGHT = 1.7f;
constexpr int FOOTSTEPS_A_SECOND = 14;

engine::RigidBody& AddRootBody(Object& agent) {
    agent.SetLayer(Layer::AGENT);
    auto& body = agent.Add<engine::RigidBody>(ROOT_MASS);
    // Otherwise a knock would tip the capsule over, and the agent's object with it.
    body.m_freezeRotation = true;
    // The length leaves out the two round ends: 1.7 - 2 * 0.25 = 1.2. Centred 0.85 up, the capsule
    // reaches from 0 to 1.7 and stands on the agent's origin.
    const auto capsule = engine::Shape::Capsule(ROOT_RADIUS, ROOT_HEIGHT - 2 * ROOT_RADIUS, {0, ROOT_HEIGHT / 2, 0});
    agent.Add<engine::Collider>(capsule).m_friction = 0;
    return body;
}

engine::RigidBody& AddHand(Object& lowerArm) {
    auto& hand = lowerArm.AddChild("Hand", rig::HAND).Add<engine::RigidBody>();
    // Kinematic, so that the hand goes where the lower arm takes it and does not fall on its own.
    hand.SetKinematic(true);
    return hand;
}

/// A source on the effects channel, so that the sound switch and ads silence it.
class EffectSource : public engine::AudioSource {
    void OnCreate() override {
        m_positional = true;
        VXAudio::RouteToEffects(*this);
    }
};

void Dress(FlockAgentPawn& pawn, const Ragdoll& ragdoll, Outfit outfit) {
    for (int bone = 0; bone < rig::BONE_COUNT; ++bone) {
        // The simple mesh is the one shown at first, and it casts the shadow too.
        const engine::MeshPtr& simple = BoneMesh(outfit, bone, Detail::SIMPLE);
        auto& renderer = ragdoll.m_parts[bone]->Add<engine::MeshRenderer>(simple);
        renderer.m_shadowMesh = simple;
        // One entry for each bone, in bone order, with the full mesh before the simple one.
        pawn.m_skin.push_back({renderer, {BoneMesh(outfit, bone, Detail::FULL), simple}});
    }
    pawn.m_friendlyColour = palette::OURS;
    pawn.m_enemyColour = palette::THEIRS;
    pawn.m_friendlyWeaponMaterial = {palette::OURS};
    pawn.m_enemyWeaponMaterial = {palette::THEIRS};
    // Friendly first, then enemy. This copies the two materials, so they have to be set before it.
    pawn.m_teamMaterials = {pawn.m_friendlyWeaponMaterial, pawn.m_enemyWeaponMaterial};
    pawn.m_deadMaterial = {palette::FALLEN};

    // Only the soldier's outfit has horns, and they stay hidden until something activates them. An
    // archer's pawn is left without a mark.
    if (outfit == Outfit::SOLDIER) {
        Object& mark = ragdoll.m_parts[rig::HEAD]->AddChild("ChampionMark");
        mark.Add<engine::MeshRenderer>(ChampionHorns()).m_shadowMesh = ChampionHorns();
        mark.SetActive(false);
        pawn.m_championMark = mark;
    }

    Object& hips = *ragdoll.m_parts[rig::HIPS];
    // Below the hips and not the agent's object, so that the shadow stays with a body that is
    // thrown.
    pawn.m_shadow = hips.AddChild("Shadow");
    pawn.m_shadow->Add<engine::BlobShadow>();
    pawn.m_deathGoreParticlePicker = pawn.Owner().Add<RandomGoreVFX>();
    pawn.m_deathGoreParticlePicker->m_particleObjects = AddDeathEffects(*ragdoll.m_parts[rig::CHEST]);
}

} // namespace

engine::AudioSource& AddEffectSource(Object& object) {
    return object.Add<EffectSource>();
}

FlockAgentPawn& BuildAgent(Object& root, AiType type) {
    // Any type but the archer is dressed as a soldier, and so gets the champion's mark as well.
    const Outfit outfit = type == AiType::ARCHER ? Outfit::ARCHER : Outfit::SOLDIER;
    Object& agent = root.AddChild("Agent");
    engine::RigidBody& body = AddRootBody(agent);
    // Only a plain soldier starts with a capsule that forces can move. The other types start out
    // kinematic.
    body.SetKinematic(type != AiType::SOLDIER);
    // The skeleton goes below the agent and moves with it. The bodies go below the root, so that
    // they chase the skeleton and are not carried along by the agent's transform.
    const Ragdoll ragdoll = BuildRagdoll(root, agent);
    ragdoll.m_ragdoll.m_root = body;
    // The muscles are stored in bone order, so a bone's constant is also its muscle's index.
    const auto bodyOf = [&](int bone) { return ragdoll.m_ragdoll.m_muscles[bone].m_body; };

    auto& pawn = agent.Add<FlockAgentPawn>();
    pawn.m_rigidbody = body;
    pawn.m_ragdoll = ragdoll.m_ragdoll;
    pawn.m_ragdollHips = ragdoll.m_parts[rig::HIPS];
    pawn.m_pelvis = bodyOf(rig::HIPS);
    pawn.m_referenceHead = ragdoll.m_bones[rig::HEAD];
    pawn.m_ragdollHead = ragdoll.m_parts[rig::HEAD];
    // Left before right: BuildArcher picks the bow's hand out of this list by its index.
    pawn.m_hands = {AddHand(*ragdoll.m_parts[rig::LEFT_LOWER_ARM]), AddHand(*ragdoll.m_parts[rig::RIGHT_LOWER_ARM])};
    pawn.m_animator = AddHumanoidAnimator(agent, outfit);
    pawn.m_weaponAudioSource = agent.Add<EffectSource>();
    // Hands over the builder itself, uncalled, so no arrow is made along with the agent.
    pawn.m_arrow = BuildArrow;
    Dress(pawn, ragdoll, outfit);

    auto& brain = agent.Add<FlockAIController>();
    brain.m_pawn = pawn;
    brain.m_aiType = type;
    brain.m_feets = {bodyOf(rig::LEFT_LOWER_LEG), bodyOf(rig::RIGHT_LOWER_LEG)};

    auto& footsteps = agent.Add<FootStepPlayer>();
    footsteps.m_maxNumFootSteps = FOOTSTEPS_A_SECOND;
    // A source of its own, so that steps and weapon sounds do not share one.
    footsteps.m_footStepSource = agent.Add<EffectSource>();
    return pawn;
}

void BuildSoldier(Object& root) {
    BuildAgent(root, AiType::SOLDIER);
}

void BuildArcher(Object& root) {
    FlockAgentPawn& pawn = BuildAgent(root, AiType::ARCHER);
    // With no weapon set to give him a power, the player's archer keeps this one: it has to grow with the army's.
    pawn.m_attackPower = WeaponManager::Instance()->GetPower(ProjectUpgradeManager::GetWeaponLevel());
    // The children here are the agent and its ragdoll, which both have to move. Lowering them by
    // 0.5 cancels the spawn height and puts the feet on the ground, while the root stays where it
    // was spawned.
    for (Object* child : root.Children()) child->SetLocalPosition({0, -SPECIAL_SPAWN_HEIGHT, 0});
    auto& colours = root.Add<TeamColorPicker>();
    // The bow is added after Dress has filled the pawn's skin, so it gets its team colour from
    // this picker instead.
    colours.m_renderers = {AddBow(pawn.m_hands[FlockAgentPawn::LEFT_HAND]->Owner()).Get<engine::MeshRenderer>()};
    colours.m_friendlyColor = palette::OURS;
    colours.m_enemyColor = palette::THEIRS;
}

void BuildBattle(Object& root) {
    // Attraction has to beat repulsion by a wide margin, and the range stay short, as the dead still repel.
    auto& flock = root.Add<FlockManager>();
    flock.m_attractionWeighting = 10;
    flock.m_repulsionWeighting = 1.2f;
    flock.m_repulsiveRange = 0.4f;
    flock.m_maxVelocity = 4;
    flock.m_showUnitHUDs = false;

    auto& teams = root.Add<TeamsManager>();
    // Both effects are passed as builders, so none is made while the battle is being set up.
    teams.m_equipParticleEffect = BuildRearmEffect;
    teams.m_newUnitVFX = BuildDropInPuff;

    auto& sounds = root.Add<SFXListener>();
    sounds.m_smallTeamNum = 2;
    sounds.m_medTeamNum = 6;
    sounds.m_largeTeamNum = 15;
    sounds.m_xLargeTeamNum = 30;
}

} // namespace content
