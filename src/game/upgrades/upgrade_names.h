#pragma once

/// The names that the game's three upgrades are registered and saved under.
struct UpgradeNames {
    static constexpr const char* WEAPON = "Upgrade.Weapon";
    static constexpr const char* OFFLINE_EARNINGS = "Upgrade.OfflineEarnings";
    static constexpr const char* ARMY_SIZE = "Upgrade.ArmySize";
};
