#pragma once

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/per_run.h"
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
    /// The most soldiers that the player's army takes, whatever the settings say: three times what the shipped ones
    /// reach, and few enough that two armies of it fit in the physics world with room to spare and finish a fight.
    static constexpr int MAX_ARMY_SIZE = 150;
    /// The soldiers of the player's army: the army-size upgrade's value, cut to 0 below and `MAX_ARMY_SIZE` above.
    static int GetArmyNumber();
    static int GetFormationValue();

    static void CheckUpgradedWeapon();
    void PlayWeaponUpgradedUI();

private:
    static inline engine::PerRun<bool> s_armyCutLogged;

    engine::Ref<engine::Object> m_weaopnUpgradeCanvasObject;
};
