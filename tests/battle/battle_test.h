#pragma once

#include <gmock/gmock.h>

#include "battle/agents/flock_ai_controller.h"
#include "battle/agents/flock_manager.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "bench/arena.h"
#include "support/sandbox.h"

/// Two armies that stand facing each other in the real game, until `m_arena->StartBattle()`.
class BattleTest : public testing::Test {
protected:
    void Spawn(const bench::FightSettings& settings) {
        m_arena.emplace(settings);
        m_arena->SpawnArmies();
        m_arena->Wait(0.5);
    }

    /// False when `done` has not come true within that many unscaled seconds.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (const double end = m_arena->Seconds() + seconds; !done(); m_arena->Step()) {
            if (m_arena->Seconds() > end) return false;
        }
        return true;
    }

    static FlockManager& Flock() { return *FlockManager::Instance(); }
    static TeamsManager& Teams() { return *TeamsManager::Instance(); }
    static FlockAgentPawn& Soldier(int team, int number = 0) { return *Flock().GetTeamMember(team, number, false); }
    static FlockAIController& Brain(const FlockAgentPawn& pawn) { return *pawn.Owner().Get<FlockAIController>(); }

    LogCapture m_log;
    std::optional<bench::Arena> m_arena;
};
