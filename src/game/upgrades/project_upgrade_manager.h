#pragma once

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/template.h"

/// The economy's settings, and what the upgrades mean for the army.
class ProjectUpgradeManager : public VXCore::SceneSingleton<ProjectUpgradeManager> {
public:
    engine::Template m_weaponUpgradedUI;

    static int GetDefaultRewardPerRound();
    static float GetRoundCostMulti();
    static int GetPercentageForLoss();
    static int GetInitialCostPerKill();
    /// How many weapon purchases re-arm the whole army; at least 1.
    static int GetUnitsUpgradedByWeapon();

    /// Weapon purchases so far.
    static int GetWeaponIndex();
    /// The level of the army's newest weapons.
    static int GetWeaponLevel();
    static int GetArmyNumber();
    static int GetFormationValue();

    static void CheckUpgradedWeapon();
    void PlayWeaponUpgradedUI();

private:
    engine::Ref<engine::Object> m_weaopnUpgradeCanvasObject;
};
