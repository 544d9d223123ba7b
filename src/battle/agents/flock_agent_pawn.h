#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/agents/ai_type.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
} // namespace engine
class DeliveryZone;
class Pickupable;
class RandomGoreVFX;
class UnitHUD;
class Weapon;
class WeaponScriptable;

/// The body of a soldier, rider or archer. It decides nothing: a brain, a horse or a mover sets its target
/// velocity, and it pushes its root body to match, with the ragdoll that is drawn in tow.
class FlockAgentPawn : public engine::Component {
public:
    enum class AgentState { ACTIVE, LYING_DOWN, DEAD };
    enum Hands { LEFT_HAND, RIGHT_HAND, NUM_HANDS };

    /// The gain of the steering force.
    static constexpr float SPEED_MULTIPLIER = 500;
    /// The leash between the root and the ragdoll's hips.
    static constexpr float MAX_TARGET_DISTANCE = 0.4f;
    // Pin weights
    static constexpr float MAX_WEIGHT = 1;
    static constexpr float STANDAR_WEIGHT = 0.9f;
    static constexpr float JUMP_WEIGTH = 0.4f;
    static constexpr float KNOCK_DOWN_WEIGTH = 0.1f;
    // Animator parameters
    static constexpr const char* ANIM_PARAM_CELEBRATE = "Celebrate";
    static constexpr const char* ANIM_PARAM_GETUP = "GetUp";
    static constexpr const char* ANIM_PARAM_FALL_OVER = "FallOver";
    static constexpr const char* ANIM_PARAM_DROP = "Drop";
    static constexpr const char* ATTACK_TRIGGER = "Attack";
    static constexpr const char* ANIM_PARAM_HAS_TARGET = "HasTarget";
    static constexpr const char* ON_HORSE_ANIM_PARAM = "OnHorse";
    static constexpr const char* RUN_HOLDING_WEAPON_BLEND_PARAM = "RunWeaponBlend";
    static constexpr const char* WEAPON_HANDS_BLEND_PARAM = "WeaponHandsBlend";
    static constexpr const char* ATTACK_TYPE_BLEND_PARAM = "AttackBlend";
    static constexpr const char* ATTACK_VARIATION_BLEND_PARAM = "AttackVariationBlend";
    static constexpr const char* WEAPON_TAG = "Weapon";

    // Set-up

    void SetTeam(int team) { m_team = team; }
    void SetBattleCentre(engine::Vec3 point) { m_battleCentre = point; }
    void SetDamagePower(float damage) { m_attackPower = damage; }
    void SetHealth(float health) { m_health = m_maxHealth = health; }
    void SetAiControllerType(AiType type);
    void SetUnitHUD(UnitHUD* hud);
    void SetInvincible(bool invincible) { m_isInvincible = invincible; }
    void SetPawnKinematic(bool kinematic) { m_rigidbody->SetKinematic(kinematic); }
    void SetPinWeight(float weight) { m_ragdoll->m_pinWeight = weight; }
    void ResetPinWeight() { SetPinWeight(STANDAR_WEIGHT); }
    void SetTargetVelocity(engine::Vec3 velocity) { m_targetVelocity = velocity; }
    void SetHunter(FlockAgentPawn* hunter) { m_hunter = hunter; }
    void HunterDied() { m_hunter = nullptr; }
    void SetPlayerAdvantage(float advantage) { m_playerAdvantage = advantage; }

    // Queries

    int Team() const { return m_team; }
    int OtherTeam() const { return m_team ^ 1; }
    engine::Vec3 GetPosition() const { return m_rigidbody->Position(); }
    engine::Vec3 GetVelocity() const { return m_rigidbody->Velocity(); }
    engine::Vec3 GetTargetVelocity() const { return m_targetVelocity; }
    engine::Vec3 BattleCentrePos() const { return m_battleCentre; }
    float AttackPower() const { return m_attackPower; }
    float Health() const { return m_health; }
    bool IsInvincible() const { return m_isInvincible; }
    bool CanFallOver() const { return m_canFallOver; }
    AiType GetAiType() const { return m_aiType; }
    engine::ActiveRagdoll& GetPawnRagdoll() const { return *m_ragdoll; }
    engine::Object* RagdollHips() const { return m_ragdollHips.Get(); }
    engine::Object& GetMuscleTransform(int index) const { return m_ragdoll->m_muscles.at(index).m_body->Owner(); }
    bool IsDead() const { return m_agentState == AgentState::DEAD; }
    bool IsLyingDown() const { return m_agentState == AgentState::LYING_DOWN; }
    /// A living agent is hunting it.
    bool IsTarget() const { return m_hunter && !m_hunter->IsDead(); }
    bool IsSpecialUnit() const { return m_aiType != AiType::SOLDIER; }
    bool IsMovingSoldier() const { return m_aiType != AiType::ARCHER; }
    float DistanceToBattleCentre() const;
    bool HasBeenDeadForAWhile(float seconds) const;
    /// The ragdoll's head has been knocked away from the animated one.
    bool HeadImpact() const;

    // Moving

    void MatchTargetVelocity();
    void RotateTowardsVelocity(engine::Vec3 velocity);
    void CheckHeight();
    void TurnToTarget(const engine::Object& target);
    /// A scripted move, if the object has a `FlockMoveController`.
    void MoveTo(engine::Vec3 position);
    void ApplyForceToWholeRagdollOverDuration(engine::Vec3 force, float seconds);
    void ApplyForceOverDuration(engine::Vec3 force, engine::ForceMode mode) { m_rigidbody->AddForce(force, mode); }

    // Fighting

    /// True when that has killed it.
    bool TakeDamage(float attackStrength);
    /// With its own attack power unless the override is above 0. True when that has killed the target.
    bool DoDamage(FlockAgentPawn& target, float overrideAttackPower);
    void DoJumpAttack();
    void FireArrow(FlockAgentPawn& target);
    void Die();
    void ApplyFinalBlow();
    void KnockDown();
    void GetUp();
    engine::Routine GetUpRoutine();
    void FallOver() { Run(FallOverRoutine()); }
    engine::Routine FallOverRoutine();
    void KillPuppet();

    // Looks

    void DisplayDeathIcon();
    void SpawnDustEffect();
    /// On its marker, if it has one.
    void ShowState(std::optional<std::string_view> name);
    void ShowAsChampion(bool champion);
    void SetHasTargetParam(bool hasTarget);
    void SetOnHorseFlag(bool onHorse);
    void SetRunningFlag();
    void SetIdlingFlag();
    void SetAttackAnimParams(bool isJumping);
    void PlayAttackAnim();
    void PlayJumpAnim();
    void PlayDropAnim();
    void PlayCelebrateAnim();

    // Weapons and carried items

    void AttachWeaponSet(std::shared_ptr<WeaponScriptable> set);
    int GetWeaponHandedInt() const;
    const std::shared_ptr<WeaponScriptable>& EquippedWeaponSet() const { return m_equippedWeaponSet; }
    void EquipWeapon(int hand, Weapon& weapon);
    void DropAllWeapons();
    void PlayWeaponChangedAnim();
    void TouchedPickupable(Pickupable& item);
    void DeliverCarriedItems(DeliveryZone& zone);
    void ReleaseItem(Pickupable& item);

    // Set by the template

    /// One of the meshes that make up the body, detailed and simple.
    struct SkinPart {
        engine::Ref<engine::MeshRenderer> m_renderer;
        std::array<engine::MeshPtr, 2> m_lodMesh;
    };

    engine::Ref<engine::RigidBody> m_rigidbody;
    engine::Ref<engine::Object> m_ragdollHips;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::ActiveRagdoll> m_ragdoll;
    /// Each on an object at the middle of its fist.
    std::array<engine::Ref<engine::RigidBody>, NUM_HANDS> m_hands;
    engine::Ref<engine::RigidBody> m_pelvis;
    engine::Ref<engine::Object> m_referenceHead;
    engine::Ref<engine::Object> m_ragdollHead;
    /// Switched on for a champion, who would otherwise look like any soldier with his weapon.
    engine::Ref<engine::Object> m_championMark;
    std::vector<SkinPart> m_skin;
    std::array<engine::Material, 2> m_teamMaterials;
    engine::Material m_deadMaterial;
    engine::Material m_friendlyWeaponMaterial;
    engine::Material m_enemyWeaponMaterial;
    /// Of the death icon.
    engine::Colour m_friendlyColour{1};
    engine::Colour m_enemyColour{1};
    std::vector<std::string> m_runningTransitionLabels{"Running4"};
    engine::Ref<RandomGoreVFX> m_deathGoreParticlePicker;
    /// Stands in for real shadows on a low-end device.
    engine::Ref<engine::Object> m_shadow;
    engine::Ref<engine::AudioSource> m_weaponAudioSource;
    engine::Template m_arrow;
    float m_attackPower = 1;
    float m_maxHealth = 1;

    /// What the zones that it has entered say of themselves.
    struct Surroundings {
        int m_jumpZoneCount = 0;
        float m_jumpRequiredPush = 0;
        float m_jumpVerticalForce = 80;
        float m_jumpDurationOfHorizontalMotion = 0.3f;
        engine::Vec3 m_windForce{0};
    };
    const Surroundings& GetSurroundings() const { return m_surroundings; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnBattleStart();
    void OnTriggerEnter(engine::Collider& other);
    void OnTriggerExit(engine::Collider& other);
    void ChooseMeshDetail();
    void SetMaterial(const engine::Material& material);
    void SetAgentState(AgentState state);
    void LieDown();
    void Topple(float share);

    int m_team = 0;
    AiType m_aiType = AiType::SOLDIER;
    AgentState m_agentState = AgentState::ACTIVE;
    float m_health = 1;
    float m_playerAdvantage = 1;
    float m_archerMinHitPercentage = 0;
    bool m_canFallOver = true;
    bool m_isInvincible = false;
    bool m_goreEnabled = false;
    double m_deathTime = 0;
    engine::Vec3 m_targetVelocity{0};
    engine::Vec3 m_battleCentre{0};
    /// The way that the last blow was going, until the fall that it causes.
    engine::Vec3 m_blowDirection{0};
    engine::Vec3 m_forceOverDuration{0};
    float m_forceOverDurationTimer = 0;
    std::vector<engine::Ref<engine::RigidBody>> m_rigidbodies;
    engine::Ref<FlockAgentPawn> m_hunter;
    engine::Ref<UnitHUD> m_unitHUD;
    engine::RoutineHandle m_gettingUp;
    std::string m_myRunningTransitionLabel;
    Surroundings m_surroundings;

    std::shared_ptr<WeaponScriptable> m_equippedWeaponSet;
    int m_weaponBlendInt = 1;
    std::array<engine::Ref<Pickupable>, NUM_HANDS> m_carriedPickups;
};
