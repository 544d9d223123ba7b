// A brain's life cycle, its table of states and its choice of target.
#include "battle/agents/flock_ai_controller.h"

#include <limits>

#include "battle/agents/flock_manager.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "battle/units/cavalry.h"
#include "core/facade/vexlin.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

using enum FlockAIController::BehaviourState;

namespace {

// Infinity passes the `<` test against the battle centre at any finite distance, so the search
// needs no separate case for having no limit.
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float DEAD_TARGET_HELD_SECONDS = 1;
/// The share of the battle radius that is still searched when nearly everyone has fallen.
constexpr float MIN_SEARCH_SHARE = 0.25f;

engine::PerRun<int> s_idCounter;

} // namespace

// The steps are member pointers without an object, so one constant table serves every brain, and
// RegisterStates ties them to an instance. A null step means that the state does nothing at that
// point.
struct FlockAIController::StateRow {
    using Step = void (FlockAIController::*)();

    const char* m_name;
    Step m_enter = nullptr;
    Step m_update = nullptr;
    Step m_exit = nullptr;
};

const FlockAIController::StateRow& FlockAIController::RowOf(int state) {
    using Brain = FlockAIController;
    // In the order of `BehaviourState`.
    static constexpr StateRow ROWS[] = {
        {"SEARCH", nullptr, &Brain::UpdateSearch},
        {"TURN", &Brain::EnterTurn, &Brain::UpdateTurn},
        {"CHARGE", &Brain::EnterCharge, &Brain::UpdateCharge},
        {"JUMP_ATTACK", &Brain::EnterJumpAttack, &Brain::UpdateJumpAttack, &Brain::ExitJumpAttack},
        {"JUMPING_ON_GROUND"},
        {"ATTACK", &Brain::EnterAttack, &Brain::UpdateAttack},
        {"RETREAT", &Brain::EnterRetreat, &Brain::UpdateRetreat},
        {"DEAD", &Brain::EnterDead},
        {"KNOCKED_DOWN", &Brain::EnterKnockedDown, &Brain::UpdateKnockedDown},
        {"IDLE"},
        {"CELEBRATE", &Brain::EnterCelebrate, &Brain::UpdateCelebrate},
        {"RUN_TO_CASTLE", &Brain::EnterRunToCastle, &Brain::UpdateRunToCastle},
        {"WAIT", &Brain::EnterWait, &Brain::UpdateWait},
        {"ON_HORSE", &Brain::EnterOnHorse, nullptr, &Brain::ExitOnHorse},
        {"FIND_DISTANT_TARGET", &Brain::EnterFindDistantTarget, &Brain::UpdateFindDistantTarget},
        {"FIRE_AT_TARGET", &Brain::EnterFireAtTarget},
        {"MOVE_UP", &Brain::EnterMoveUp, &Brain::UpdateMoveUp, &Brain::ExitMoveUp},
    };
    // This catches a missing or surplus row, but not two that are swapped: a new state needs its
    // row at the same place as in the enum.
    static_assert(std::size(ROWS) == static_cast<size_t>(NSTATES));
    // The index is not range-checked, which is why OnFrame rules out NO_STATE before it asks for a
    // name.
    return ROWS[state];
}

void FlockAIController::RegisterStates() {
    const auto bind = [this](StateRow::Step step) -> StateMachine::Function {
        if (!step) return {};
        return [this, step] { (this->*step)(); };
    };
    for (int state = 0; state < static_cast<int>(NSTATES); ++state) {
        const StateRow& row = RowOf(state);
        m_stateMachine.RegisterState(state, bind(row.m_enter), bind(row.m_update), bind(row.m_exit));
    }
}

void FlockAIController::OnCreate() {
    GameplayEvents::BattleStart.Subscribe(*this, &FlockAIController::OnBattleStart);
    GameplayEvents::RoundOver.Subscribe(*this, [this](bool) { m_stateMachine.SetState(CELEBRATE); });
    GameplayEvents::RunToCastle.Subscribe(*this, &FlockAIController::OnRunToCastle);
    for (const auto& foot : m_feets) m_originalFeetMass.push_back(foot->Mass());
    // Already, as the army may be re-formed or sent to fight in the very frame that it is spawned.
    m_pawn->SetAiControllerType(m_aiType);
    // Riders are left out because SetAsCavalry requests ON_HORSE for them, and a request for IDLE
    // from here could compete with it.
    if (m_aiType != AiType::CAVALRY) m_stateMachine.SetState(IDLE);
}

void FlockAIController::OnStart() {
    RandomisePersonalSpace();
    m_myID = (*s_idCounter)++;
    RegisterStates();
    const auto archers = Vexlin::GetGameSettings()->gameplaySettings->archerSettings;
    if (archers && m_aiType == AiType::ARCHER) m_archerFireTime = archers->archerFireTime;
}

void FlockAIController::OnFrame() {
    if (m_pawn->IsDead()) {
        // Made last, this request beats any other.
        m_stateMachine.SetState(DEAD);
        m_pawn->ShowState("DEAD!!!!");
    } else if (m_stateMachine.GetState() != StateMachine::NO_STATE) {
        // The label is read before Update runs, so a change of state made inside Update is shown a
        // frame later.
        m_pawn->ShowState(RowOf(m_stateMachine.GetState()).m_name);
    }
    m_stateMachine.Update();
}

void FlockAIController::OnBattleStart() {
    // A rider's living count stays at zero, which ChooseNearestEnemy takes to mean that it should
    // search without a limit.
    if (m_aiType == AiType::CAVALRY) return;
    *s_slowedDown = false;
    m_battleRadius = TeamsManager::Instance()->BattleRadius();
    // Counted before the first search is requested, as ChooseNearestEnemy measures later losses of
    // both teams against it.
    m_initialLivingPawnsCount = LivingPawnsCount();
    m_stateMachine.SetState(m_aiType == AiType::ARCHER ? FIND_DISTANT_TARGET : SEARCH);
}

int FlockAIController::LivingPawnsCount() {
    const TeamsManager& teams = *TeamsManager::Instance();
    return teams.TeamLivingCount(TeamsManager::FRIENDLY_TEAM_ID) + teams.TeamLivingCount(TeamsManager::ENEMY_TEAM_ID);
}

void FlockAIController::SetAsCavalry(Cavalry& horse) {
    m_firstCharge = false;
    m_cavalryParent = horse;
    m_stateMachine.SetState(ON_HORSE);
}

void FlockAIController::DebugAG(std::string_view text) const {
    if (m_myID == 0) platform::LogInfo("{}", text);
}

void FlockAIController::RandomisePersonalSpace() {
    // The ends are reciprocals, 0.8 being 1 / 1.25, so the strongest weighting is as many times
    // above 1 as the weakest is below it.
    m_personalSpaceWeighting = platform::Rng().Range(0.8f, 1.25f);
}

bool FlockAIController::IHaveAnEnemy() const {
    // A target dead for 0.6 seconds still counts as an enemy; one dead for 1.2 seconds does not.
    return m_targetPawn && !m_targetPawn->HasBeenDeadForAWhile(DEAD_TARGET_HELD_SECONDS);
}

// Until somebody falls, the whole field is searched. After that the limit shrinks with the losses
// of both sides, except when one enemy is left, who must be found however far from the centre he
// stands.
void FlockAIController::ChooseNearestEnemy(float limitBase) {
    const int living = LivingPawnsCount();
    const bool lastEnemy = TeamsManager::Instance()->IsLastAliveOnTeam(m_pawn->OtherTeam());
    float limit = UNLIMITED;
    // A rider has no count from the start of the battle.
    if (!lastEnemy && m_initialLivingPawnsCount != 0 && living != m_initialLivingPawnsCount) {
        // The cast matters: dividing the two integers would give 0 for any loss at all.
        const float share = static_cast<float>(living) / m_initialLivingPawnsCount;
        // With 10 of 20 still living the share is 0.5, and 0.75 * 0.5 + 0.25 gives 0.625 of
        // `limitBase`: a base of 8 metres becomes 5.
        limit = ((1 - MIN_SEARCH_SHARE) * share + MIN_SEARCH_SHARE) * limitBase;
    }
    m_targetPawn = FlockManager::Instance()->FindNearestEnemy(*m_pawn, limit);
    // Finding nobody is a normal result, as the living enemies may all stand outside the limit
    // with no archer among them.
    if (!m_targetPawn) return;
    m_targetPawn->SetHunter(m_pawn.Get());
    m_targetPawnController = m_targetPawn->Owner().Get<FlockAIController>();
}

float FlockAIController::DistanceToEnemy() const {
    // Height is dropped, so a target in mid-jump is no farther away. With no target, a test for
    // being within some finite range simply fails.
    return m_targetPawn ? glm::length(engine::Flat(m_targetPawn->GetPosition() - Owner().Position())) : UNLIMITED;
}
