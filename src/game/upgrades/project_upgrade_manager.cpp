/*
 * Reads the economy's settings and translates upgrade levels into weapon levels and army size. The
 * getters are static and compute their result afresh on each call. Buying a weapon goes through
 * CheckUpgradedWeapon, which advances the stored weapon type when the army is fully re-armed and
 * sends the events.
 */
#include "game/upgrades/project_upgrade_manager.h"

#include <algorithm>
#include <utility>

#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "engine/ui/canvas.h"
#include "game/game_manager.h"
#include "game/progress/economy_math.h"
#include "game/progress/friendly_player_manager.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/upgrade_manager.h"
#include "platform/log.h"

int ProjectUpgradeManager::GetDefaultRewardPerRound() {
    return Vexlin::GetGameSettings()->economySettings->baseRewardPerRound;
}

float ProjectUpgradeManager::GetRoundCostMulti() {
    return Vexlin::GetGameSettings()->economySettings->roundCostMultiplier;
}

int ProjectUpgradeManager::GetPercentageForLoss() {
    return Vexlin::GetGameSettings()->economySettings->percentageOfPipWhenLost;
}

int ProjectUpgradeManager::GetInitialCostPerKill() {
    return Vexlin::GetGameSettings()->economySettings->initialCostPerKill;
}

int ProjectUpgradeManager::GetUnitsUpgradedByWeapon() {
    // GetWeaponLevel divides by this, so a setting of 0 or less must not get through.
    return std::max(Vexlin::GetGameSettings()->gameplaySettings->unitsUpgradedByWeapon, 1);
}

int ProjectUpgradeManager::GetWeaponIndex() {
    return UpgradeManager::Instance()->GetLevel(UpgradeNames::WEAPON);
}

int ProjectUpgradeManager::GetWeaponLevel() {
    // Divided as floats and rounded up, so the first purchase of a pass already counts as the new
    // level: at 5 units per purchase, index 0 gives 0, 1 to 5 give 1, and 6 gives 2.
    const float passes = static_cast<float>(GetWeaponIndex()) / static_cast<float>(GetUnitsUpgradedByWeapon());
    return economy::Truncate<int>(std::ceil(passes));
}

int ProjectUpgradeManager::GetArmyNumber() {
    // Fewer than none is none, as for NaN: everything that counts soldiers takes this as a size.
    const int wanted =
        std::max(economy::Truncate<int>(UpgradeManager::Instance()->GetValue(UpgradeNames::ARMY_SIZE)), 0);
    if (wanted <= MAX_ARMY_SIZE) return wanted;
    // The exchange lets the warning through once per run, although this getter may be called
    // often. A value of 200 still returns 150 each time.
    if (!std::exchange(*s_armyCutLogged, true)) {
        platform::LogWarning("The settings ask for an army of {} soldiers; it takes only {}", wanted, MAX_ARMY_SIZE);
    }
    return MAX_ARMY_SIZE;
}

int ProjectUpgradeManager::GetFormationValue() {
    return static_cast<int>(TeamsManager::Instance()->GetActiveFriendlyFormation());
}

void ProjectUpgradeManager::CheckUpgradedWeapon() {
    // Nothing is stored until the first swap, so a new player reads type 1.
    int weapon = Vexlin::GetInt(BucketUpgrades::WEAPON_TYPE, 1);
    // When the whole army has the newest weapons, the type moves on, for instance from 1 to 2, and
    // is stored before the swap event goes out. The purchase event follows in either case and
    // carries the resulting type.
    if (FriendlyPlayerManager::Instance()->DoesArmyHaveUpToDateWeapons()) {
        weapon = economy::Add(weapon, 1);
        Vexlin::SetInt(BucketUpgrades::WEAPON_TYPE, weapon);
        GameplayEvents::SendWeaponSwapped();
    }
    GameplayEvents::SendWeaponPurchased(weapon);
}

void ProjectUpgradeManager::PlayWeaponUpgradedUI() {
    // An empty template means that there is no effect to show.
    if (!m_weaponUpgradedUI) return;
    engine::Object& canvas = GameManager::Instance()->GetGameplayCanvas()->Owner();
    m_weaopnUpgradeCanvasObject = engine::Instantiate(m_weaponUpgradedUI, &canvas);
}
