#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"

class WeaponScriptable;

/// The player's army between fights: the weapon level of each soldier, and the offers of rewarded units.
class FriendlyPlayerManager : public VXCore::SceneSingleton<FriendlyPlayerManager> {
public:
    int GetArmySize() const;
    /// A new set for each soldier.
    std::vector<std::shared_ptr<WeaponScriptable>> GetFriendlyWeaponSets() const;
    void UpgradePurchased(const std::string& upgradeType);
    /// Counts one more soldier as re-armed in the present pass over the army.
    void UpdateCurrentWeaponCount();
    bool DoesArmyHaveUpToDateWeapons() const;

    /// Offers a unit for a reward video when one is due.
    void CheckNextUnlock();
    /// The unit offered after that many won fights; empty for none.
    std::string GetClientIDOfUnitAtLevel(int level) const;

private:
    void Init() override;
    void RearmShareOfArmy(int weaponLevel);
};
