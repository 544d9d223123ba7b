#pragma once

#include "battle/weapons/weapon_scriptable.h"
#include "game/kit/accessor.h"

namespace GameRequests {
struct Unit;
}

/// Turns the player's weapon levels and the enemies' weapon ids into weapons of its list. A level outside the
/// settings' means the nearest; a weapon that is not in the list is none.
class WeaponManager : public VXGameplay::Accessor<WeaponManager, WeaponDataPtr> {
public:
    /// The left hand and the right.
    enum class Weapon { ONE, TWO };

    WeaponDataPtr GetWeaponData(int level, Weapon weaponIndex) const;
    /// An id that the level data does not know gives the first weapon of the list.
    WeaponDataPtr GetWeaponData(const GameRequests::Unit& unit, Weapon weaponIndex) const;

    std::shared_ptr<WeaponScriptable> GetWeaponOfLevel(int level) const;
    /// None for a unit that names no weapon.
    std::shared_ptr<WeaponScriptable> GetWeaponOfClientID(const GameRequests::Unit& unit) const;
    std::shared_ptr<WeaponScriptable> GetCurrentWeaponUpgrade() const;
    std::shared_ptr<WeaponScriptable> GetPreviousWeaponUpgrade() const { return GetCurrentWeaponUpgrade(); }

    float GetPower(int level) const;
    float GetHealth(int level) const;

    void GameSettingsReceived() { SetSortedList(); }
    /// Puts the settings' player levels in their order.
    void SetSortedList();

private:
    void OnCreate() override;
    WeaponDataPtr Find(const std::string& clientID, bool twoHanded) const;
};
