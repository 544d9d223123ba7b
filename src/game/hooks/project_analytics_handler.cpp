/*
 * Gathers figures from the managers and the save into analytics events and passes them to the
 * shared analytics service. It keeps no state of its own.
 */
#include "game/hooks/project_analytics_handler.h"

#include "battle/agents/flock_manager.h"
#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "game/cosmetics/formation_manager.h"
#include "game/levels/level_manager.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/upgrade_manager.h"

// Only the status and the reward describe the fight as it was handed over; the rest is read at the
// moment of the call. The balance therefore includes the earnings only if they have been banked by
// then, and the enemy number is however many pawns team 1 holds at that point.
void ProjectAnalyticsHandler::SendGameOverEvent(LevelCompleteScreen::LevelCompleteStatus status,
                                                const FightReward& reward) {
    // Any status other than PIP_FAIL is reported as complete.
    const bool lost = status == LevelCompleteScreen::LevelCompleteStatus::PIP_FAIL;
    const FormationManager& formations = *FormationManager::Instance();
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    // The level number is the count of fights won before this one, so it is 0 until the first win,
    // and a retry after a loss repeats the same number.
    VXCore::Keystone::Instance().Analytics().SendEvent(
        Event::GAME_OVER,
        {{VXAnalytics::Params::LEVEL_NUMBER, reward.m_fightsWonBefore},
         {VXAnalytics::Params::STATUS,
          std::string(lost ? VXAnalytics::ParamValues::FAILED : VXAnalytics::ParamValues::COMPLETE)},
         {VXAnalytics::Params::TIME, LevelManager::Instance()->GetLevelTime() / VXCore::TimeUtils::SECOND},
         {Param::FORMATION_ID, formations.GetCurrentFormationClientID()},
         {Param::FORMATION_CHANGED, formations.HasFormationChanged()},
         {Param::SIZE_LEVEL, upgrades.GetLevel(UpgradeNames::ARMY_SIZE)},
         {Param::POWER_LEVEL, upgrades.GetLevel(UpgradeNames::WEAPON)},
         {Param::OFFLINE_LEVEL, upgrades.GetLevel(UpgradeNames::OFFLINE_EARNINGS)},
         {Param::CURRENCY_EARNED, reward.m_earned},
         {Param::CURRENCY_BALANCE, SimpleBank::Instance()->Money()},
         {Param::ENEMY_NUMBER, static_cast<int>(FlockManager::Instance()->GetPawnsInTeam(1).size())},
         {Param::ARCHER_NUMBER, Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, "archer")},
         {Param::CAVALRY_NUMBER, Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, "cavalry")}});
}

void ProjectAnalyticsHandler::CosmeticUnlocked(const std::string& clientID) {
    VXCore::Keystone::Instance().Analytics().SendEvent(Event::COSMETIC_UNLOCKED, {{Param::COSMETIC_ID, clientID}});
}
