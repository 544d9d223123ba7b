// The course of a round, and clearing up after it.
#include "battle/teams/teams_manager.h"

#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/camera/timeline_event_handler.h"
#include "battle/feedback/unit_hud.h"
#include "battle/gameplay_events.h"
#include "battle/units/cavalry.h"
#include "core/facade/vexlin.h"

namespace {

/// The timeline event at which the last stage is out of sight.
constexpr int CLEAR_LAST_STAGE_EVENT = 3;

} // namespace

void TeamsManager::Init() {
    GameplayEvents::FormationChanged.Subscribe(*this, &TeamsManager::ChangeFormation);
    GameplayEvents::BattleStart.Subscribe(*this, &TeamsManager::OnBattleStart);
    TimelineEventHandler::EventCalledFromTimeline.Subscribe(*this, &TeamsManager::OnTimelineEvent);
}

void TeamsManager::OnTimelineEvent(int executionOrder) {
    if (executionOrder == CLEAR_LAST_STAGE_EVENT) DeleteLastChunkPawns();
}

void TeamsManager::OnBattleStart() {
    m_roundOver = false;
    for (const int team : {ENEMY_TEAM_ID, FRIENDLY_TEAM_ID}) {
        if (TeamLivingCount(team) == 0) Run(Forfeit(team));
    }
}

// A frame later, so that every listener has heard the battle start before it hears that the round is over.
engine::Routine TeamsManager::Forfeit(int emptyTeam) {
    co_await engine::NextFrame();
    if (TeamLivingCount(emptyTeam) == 0) EndRound(emptyTeam);
}

void TeamsManager::TeamMemberDied(int team) {
    GameplayEvents::SendTeamMemberDied(team);
    if (--m_teams.at(team).m_living == 0) EndRound(team);
}

void TeamsManager::EndRound(int beatenTeam) {
    // An arrow in flight can still kill the last of the winners.
    if (std::exchange(m_roundOver, true)) return;
    const bool won = beatenTeam == ENEMY_TEAM_ID;
    GameplayEvents::SendRoundOver(won);
    if (won) Vexlin::TriggerHaptics(VXHaptics::HapticType::MEDIUM);
}

void TeamsManager::RegisterPawn(FlockAgentPawn& pawn) {
    m_alivePawnsInStage.emplace_back(pawn);
}

void TeamsManager::UnregisterPawn(FlockAgentPawn& pawn) {
    std::erase(m_alivePawnsInStage, &pawn);
}

bool TeamsManager::DoesArmyExist(int team) const {
    return !FlockManager::Instance()->GetPawnsInTeam(team).empty();
}

FormationType TeamsManager::GetActiveFriendlyFormation() const {
    return m_teamFormations.empty() ? FormationType::ARROW : m_teamFormations.front();
}

UnitHUD& TeamsManager::AddUnitHUD(engine::Object& target, const std::string& name) {
    UnitHUD& hud = *engine::Instantiate(m_unitHUDTemplate, m_unitHUDsParent.Get()).Get<UnitHUD>();
    hud.Init(target, name, true);
    return hud;
}

void TeamsManager::GetRefernceToLastChunkPawns() {
    const FlockManager& flock = *FlockManager::Instance();
    for (int team = 0; team < NUM_TEAMS; ++team) {
        for (FlockAgentPawn* pawn : flock.GetPawnsInTeam(team)) m_lastChunkPawns.emplace_back(pawn);
        for (Cavalry* horse : flock.GetCavalryInTeam(team)) m_lastChunkCavalry.emplace_back(horse);
    }
}

void TeamsManager::DeleteLastChunkPawns() {
    if (m_lastChunkPawns.empty()) return;
    FlockManager& flock = *FlockManager::Instance();
    for (const auto& pawn : std::exchange(m_lastChunkPawns, {})) {
        if (!pawn) continue;
        pawn->DropAllWeapons();
        flock.RemoveControlledPawn(*pawn);
        flock.RemoveArcher(*pawn);
        // The parent holds the agent and its ragdoll.
        pawn->Owner().Parent()->Destroy();
    }
    // One by one, as the next stage's archers and horses may be in the registry already.
    for (const auto& horse : std::exchange(m_lastChunkCavalry, {})) {
        if (!horse) continue;
        flock.RemoveCavalry(*horse);
        horse->Owner().Destroy();
    }
}
