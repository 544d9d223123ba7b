#pragma once

#include <vector>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/state_machine.h"
#include "engine/scene/per_run.h"

class Cavalry;

/// The brain of an agent, on the same object as its body. Its states choose a target and set the body's target
/// velocity; nothing else drives a fight.
class FlockAIController : public engine::Component {
public:
    using AiType = ::AiType;
    enum class BehaviourState {
        SEARCH,
        TURN,
        CHARGE,
        JUMP_ATTACK,
        JUMPING_ON_GROUND,
        ATTACK,
        RETREAT,
        DEAD,
        KNOCKED_DOWN,
        IDLE,
        CELEBRATE,
        RUN_TO_CASTLE,
        WAIT,
        ON_HORSE,
        FIND_DISTANT_TARGET,
        FIRE_AT_TARGET,
        MOVE_UP,
        NSTATES
    };

    /// Of both teams.
    static int LivingPawnsCount();
    static void ZoomAndSlowCamOnTarget(engine::Object& target);

    FlockAgentPawn& GetControlledPawn() const { return *m_pawn; }
    bool IsState(BehaviourState state) const { return m_stateMachine.IsState(state); }
    void ChangeStateRemotely(BehaviourState state) { m_stateMachine.SetState(state); }
    void KnockDown() { ChangeStateRemotely(BehaviourState::KNOCKED_DOWN); }
    void SetAsCavalry(Cavalry& horse);
    /// Logs for the first brain of the run only.
    void DebugAG(std::string_view text) const;

    /// A target stays held for a second after its death.
    bool IHaveAnEnemy() const;
    /// As the fight thins, looks ever closer to the battle centre: down to a quarter of `limitBase`.
    void ChooseNearestEnemy(float limitBase);
    /// Horizontal; infinite with no target.
    float DistanceToEnemy() const;
    float DistanceToCastle() const;

    // Set by the template
    engine::Ref<FlockAgentPawn> m_pawn;
    std::vector<engine::Ref<engine::RigidBody>> m_feets;
    AiType m_aiType = AiType::SOLDIER;

private:
    /// A state's name and functions.
    struct StateRow;
    static const StateRow& RowOf(int state);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnBattleStart();
    void OnRunToCastle(engine::Vec3 castleCentre);
    void RegisterStates();
    float StateTime() const { return m_stateMachine.GetStateTime(); }
    void RandomisePersonalSpace();
    void Wait(float seconds);

    // Steering
    static float MaxSpeed();
    engine::Vec3 NeighbourRepulsion() const;
    engine::Vec3 FlockSpeed() const;
    void Flock();
    engine::Vec3 PositionAttraction(engine::Vec3 position, float amount) const;
    engine::Vec3 CalculateRunToPositionVelocity(engine::Vec3 position, float amount) const;
    engine::Vec3 CalculateVelocityForRunningToPawn() const;
    engine::Vec3 CalculateVelocityForRunningToPoint(engine::Vec3 point, float range) const;
    void RunTowardsEnemy(float speed, float share);
    void RunTowardsCentreOfBattle(float speed);
    void RunTowardsCenterOfBattle(float speed);
    void RunTowardsCastle(float speed);
    void VeerTowardsPosition(engine::Vec3 position, float radiansPerSecond);

    // Melee
    void UpdateSearch();
    void EnterTurn();
    void UpdateTurn();
    void EnterCharge();
    void UpdateCharge();
    void EnterJumpAttack();
    void UpdateJumpAttack();
    void ExitJumpAttack();
    void EnterAttack();
    void UpdateAttack();
    void ShareAtackStart();
    void ShareAtackUpdate();
    engine::Routine KnockDownDelay();
    void EnterKnockedDown();
    void UpdateKnockedDown();
    void EnterWait();
    void UpdateWait();
    void EnterRetreat();
    void UpdateRetreat();

    // Archery
    void EnterFindDistantTarget();
    void UpdateFindDistantTarget();
    void EnterFireAtTarget();
    void ArcherFire();
    void EnterMoveUp();
    void UpdateMoveUp();
    void ExitMoveUp();

    // Out of the fight
    void EnterDead();
    void EnterCelebrate();
    void UpdateCelebrate();
    void EnterRunToCastle();
    void UpdateRunToCastle();
    void EnterOnHorse();
    void ExitOnHorse();

    /// This battle's first attack has had its slow-motion zoom.
    static inline engine::PerRun<bool> s_slowedDown;

    StateMachine m_stateMachine{BehaviourState::NSTATES};
    engine::Ref<FlockAgentPawn> m_targetPawn;
    engine::Ref<FlockAIController> m_targetPawnController;
    engine::Ref<Cavalry> m_cavalryParent;
    int m_myID = 0;
    int m_initialLivingPawnsCount = 0;
    float m_battleRadius = 5;
    /// Multiplies the neighbours' repulsion.
    float m_personalSpaceWeighting = 1;
    float m_archerFireTime = 0;
    float m_waitTime = 0;
    float m_turnTime = 0;
    bool m_firstCharge = true;
    bool m_initialArrowFire = false;
    bool m_hasDamagedEnemy = false;
    bool m_throughDoor = false;
    std::vector<float> m_originalFeetMass;
    /// The body's, at the moment of a knock-down.
    engine::Vec3 m_targetVelocity{0};
    engine::Vec3 m_moveUpStartPos{0};
    engine::Vec3 m_moveUpEndPos{0};
    engine::Vec3 m_castlePosition{0};
};
