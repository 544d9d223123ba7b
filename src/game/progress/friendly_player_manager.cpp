/*
 * Keeps a weapon level in the save for each soldier, under his index, and changes it as upgrades
 * are bought. Init subscribes to the upgrade event; UpgradePurchased then arms the newest soldier
 * or re-arms part of the army, and passes the change to the teams. Apart from that,
 * CheckNextUnlock looks up whether the saved stage progress brings the offer of an extra unit and
 * shows its pop-up.
 */
#include "game/progress/friendly_player_manager.h"

#include <algorithm>

#include "battle/teams/teams_manager.h"
#include "battle/weapons/weapon_manager.h"
#include "core/facade/vexlin.h"
#include "game/levels/level_unit_manager.h"
#include "game/popups/pop_up_reward_unit.h"
#include "game/progress/economy_math.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"

namespace {

int WeaponLevelOf(int soldier) {
    return Vexlin::GetInt(BucketUpgrades::ARMY_WEAPONS, 0, std::to_string(soldier));
}

void SetWeaponLevelOf(int soldier, int level) {
    Vexlin::SetInt(BucketUpgrades::ARMY_WEAPONS, level, std::to_string(soldier));
}

// Only cavalry and archers have a limit; another unit is always offered.
bool HasRoomFor(const std::string& unit, const VXGameSettings::ExtraUnitSettings& limits) {
    const int owned = Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, unit);
    if (unit == "cavalry") return owned < limits.maxNumberOfCavalryForPlayer;
    if (unit == "archer") return owned < limits.maxNumberOfArchersForPlayer;
    return true;
}

} // namespace

void FriendlyPlayerManager::Init() {
    UpgradeManager::UpgradeUpgraded.Subscribe(*this, &FriendlyPlayerManager::UpgradePurchased);
}

int FriendlyPlayerManager::GetArmySize() const {
    return ProjectUpgradeManager::GetArmyNumber();
}

std::vector<std::shared_ptr<WeaponScriptable>> FriendlyPlayerManager::GetFriendlyWeaponSets() const {
    std::vector<std::shared_ptr<WeaponScriptable>> sets;
    for (int soldier = 0, size = GetArmySize(); soldier < size; ++soldier) {
        // A soldier with no saved level counts as level 0.
        sets.push_back(WeaponManager::Instance()->GetWeaponOfLevel(WeaponLevelOf(soldier)));
    }
    return sets;
}

void FriendlyPlayerManager::UpgradePurchased(const std::string& upgradeType) {
    const int weaponLevel = ProjectUpgradeManager::GetWeaponLevel();
    // The army size read here must already include the bought soldier, since his index is taken as
    // size - 1: in an army grown from 4 to 5, index 4 is armed.
    if (upgradeType == UpgradeNames::ARMY_SIZE) {
        // A level that leaves the army empty arms nobody.
        if (const int size = GetArmySize(); size > 0) SetWeaponLevelOf(size - 1, weaponLevel);
        TeamsManager::Instance()->AddSoldier(0, true);
    } else if (upgradeType == UpgradeNames::WEAPON) {
        // The levels must be saved first, because GetFriendlyWeaponSets reads them back from the
        // save.
        RearmShareOfArmy(weaponLevel);
        TeamsManager::Instance()->UpdateWeapons(GetFriendlyWeaponSets());
    }
}

void FriendlyPlayerManager::RearmShareOfArmy(int weaponLevel) {
    const int size = GetArmySize();
    const auto purchases = static_cast<float>(ProjectUpgradeManager::GetUnitsUpgradedByWeapon());
    // Rounded up, so that the purchases together cover the army: 10 soldiers over 3 purchases make
    // 4 a time.
    const int share = economy::Truncate<int>(std::ceil(static_cast<float>(size) / purchases));
    for (int i = 0, soldier = 0; i < share; ++i) {
        UpdateCurrentWeaponCount();
        while (soldier < size && WeaponLevelOf(soldier) >= weaponLevel) ++soldier;
        // The index is kept between rounds, as the soldiers passed already have this level or
        // better. A soldier several levels behind jumps straight to the new one.
        if (soldier < size) SetWeaponLevelOf(soldier, weaponLevel);
    }
}

void FriendlyPlayerManager::UpdateCurrentWeaponCount() {
    int count = economy::Add(Vexlin::GetInt(BucketUpgrades::CURRENT_WEAPON_COUNT, 0), 1);
    // The count starts again when it reaches the army's size: with 5 soldiers, the fifth call
    // raises the weapon type by 1 and saves a count of 0.
    if (count == GetArmySize()) {
        Vexlin::SetInt(BucketUpgrades::WEAPON_TYPE, economy::Add(Vexlin::GetInt(BucketUpgrades::WEAPON_TYPE, 1), 1));
        count = 0;
    }
    Vexlin::SetInt(BucketUpgrades::CURRENT_WEAPON_COUNT, count);
}

bool FriendlyPlayerManager::DoesArmyHaveUpToDateWeapons() const {
    return GetArmySize() == Vexlin::GetInt(BucketUpgrades::CURRENT_WEAPON_COUNT, 0);
}

void FriendlyPlayerManager::CheckNextUnlock() {
    const std::string unit = GetClientIDOfUnitAtLevel(Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0));
    // The empty test has to come first: the id is also empty when there are no extra unit
    // settings, and the second test dereferences them.
    if (unit.empty() || !HasRoomFor(unit, *Vexlin::GetGameSettings()->gameplaySettings->extraUnitsSettings)) return;
    if (auto* popUp = VXCore::PopUpBase::ShowPopup<PopUpRewardUnit>(PopUpRewardUnit::TEMPLATE_NAME)) {
        popUp->Config(unit);
    }
}

std::string FriendlyPlayerManager::GetClientIDOfUnitAtLevel(int level) const {
    const auto offers = Vexlin::GetGameSettings()->gameplaySettings->extraUnitsSettings;
    if (!offers) return {};
    const auto& levels = offers->levelsToOfferUpgrade;
    const auto& order = offers->orderOfUpgrades;
    const auto found = std::ranges::find(levels, level);
    if (found == levels.end() || order.empty()) return {};
    // The order counts from the unit after the plain soldier.
    const int unit = order[(found - levels.begin()) % order.size()];
    return LevelUnitManager::Instance()->GetClientIDFromIndex(economy::Add(unit, 1));
}
