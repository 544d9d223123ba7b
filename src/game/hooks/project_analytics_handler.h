/*
 * Names the game's own events and parameters and declares the static methods that send them.
 * Callers need no instance, only the outcome of a fight or the id of a cosmetic.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/events/analytics_names.h"
#include "game/screens/level_complete_screen.h"

/// The game's own analytics events.
class ProjectAnalyticsHandler {
public:
    // The strings are what gets sent, so changing one splits the collected data between two names,
    // whereas renaming a constant has no such effect.
    struct Event {
        static constexpr const char* COSMETIC_UNLOCKED = "cosmetic_unlocked";
        static constexpr const char* GAME_OVER = "tarnwick_game_over_stats";
    };
    // Two of these borrow the shared VXAnalytics names, so a change there shows up here as well.
    struct Param {
        static constexpr const char* COSMETIC_ID = VXAnalytics::Params::COSMETIC_ID;
        static constexpr const char* FORMATION_ID = "formation_id";
        static constexpr const char* FORMATION_CHANGED = "formation_changed";
        static constexpr const char* SIZE_LEVEL = "size_level";
        static constexpr const char* POWER_LEVEL = "power_level";
        static constexpr const char* OFFLINE_LEVEL = "offline_level";
        static constexpr const char* CURRENCY_EARNED = VXAnalytics::Params::CURRENCY_EARNED;
        static constexpr const char* CURRENCY_BALANCE = "currency_balance";
        static constexpr const char* ENEMY_NUMBER = "enemy_number";
        static constexpr const char* ARCHER_NUMBER = "archer_number";
        static constexpr const char* CAVALRY_NUMBER = "cavalry_number";
    };

    /// Call once a fight; the reward tells what it earned and how many fights were won before it.
    static void SendGameOverEvent(LevelCompleteScreen::LevelCompleteStatus status, const FightReward& reward);
    static void CosmeticUnlocked(const std::string& clientID);
};
