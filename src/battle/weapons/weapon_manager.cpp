/*
 * Answers questions about weapons and strength by two routes. A player level picks a record of the
 * settings, whose weapon ids are looked up in the list. An enemy's weapon id goes through the
 * level data to a prefab id, which is looked up in the same list. The first route needs the player
 * levels to be sorted, which happens on creation and again at each settings update.
 */
#include "battle/weapons/weapon_manager.h"

#include <algorithm>

#include "game/levels/level.h"
#include "game/levels/level_manager.h"
#include "game/levels/server_level_data.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"

namespace {

using VXGameSettings::PlayerLevel;

/// Settings with no levels give an unarmed soldier who can still fight.
PlayerLevel RecordOf(int level) {
    const auto settings = Vexlin::GetGameSettings();
    // An empty list has to be caught here, as the clamp below would get an upper bound of -1,
    // under its lower one.
    if (settings && !settings->playerLevels.empty()) {
        // The level is a position in the sorted list, not a record's `order`. With five records,
        // level 7 reads index 4 and level -2 reads index 0.
        return settings->playerLevels[std::clamp(level, 0, static_cast<int>(settings->playerLevels.size()) - 1)];
    }
    PlayerLevel unarmed;
    unarmed.health = unarmed.power = 1;
    return unarmed;
}

} // namespace

void WeaponManager::OnCreate() {
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(*this, &WeaponManager::GameSettingsReceived);
    // Covers settings that are already there; later ones are sorted when their event arrives.
    SetSortedList();
}

void WeaponManager::SetSortedList() {
    if (const auto settings = Vexlin::GetGameSettings()) {
        // Sorts the settings' own list in place, which is what RecordOf reads. Records with the
        // same order keep their relative places.
        std::ranges::stable_sort(settings->playerLevels, {}, &PlayerLevel::order);
    }
}

// Returns the shared entry, not a copy, after writing the caller's two-handed flag into it. Every
// set that already holds this weapon sees the new flag.
WeaponDataPtr WeaponManager::Find(const std::string& clientID, bool twoHanded) const {
    const auto found = std::ranges::find(m_list, clientID, &WeaponScriptable::WeaponData::clientID);
    if (found == m_list.end()) return nullptr;
    (*found)->twoHanded = twoHanded;
    return *found;
}

WeaponDataPtr WeaponManager::GetWeaponData(int level, Weapon weaponIndex) const {
    const PlayerLevel record = RecordOf(level);
    return Find(weaponIndex == Weapon::TWO ? record.weaponTwoID : record.weaponOneID, record.twoHanded);
}

WeaponDataPtr WeaponManager::GetWeaponData(const GameRequests::Unit& unit, Weapon weaponIndex) const {
    const std::string& id = weaponIndex == Weapon::TWO ? unit.slot_2_weapon_id : unit.slot_1_weapon_id;
    const auto weapon = LevelManager::Instance()->ServerData().GetWeaponTemplate(id);
    // This fallback goes round Find, so the weapon's two-handed flag stays as its last lookup left
    // it.
    if (!weapon) return m_list.empty() ? nullptr : m_list.front();
    return Find(weapon->prefab_id, weapon->slots_required == 2);
}

std::shared_ptr<WeaponScriptable> WeaponManager::GetWeaponOfLevel(int level) const {
    return std::make_shared<WeaponScriptable>(
        WeaponScriptable{GetWeaponData(level, Weapon::ONE), GetWeaponData(level, Weapon::TWO)});
}

std::shared_ptr<WeaponScriptable> WeaponManager::GetWeaponOfClientID(const GameRequests::Unit& unit) const {
    if (unit.slot_1_weapon_id.empty() && unit.slot_2_weapon_id.empty()) return nullptr;
    auto set = std::make_shared<WeaponScriptable>();
    // An empty id is skipped and leaves its hand empty. Looked up as an unknown id, it would put
    // the list's first weapon there.
    if (!unit.slot_1_weapon_id.empty()) set->leftHandWeapon = GetWeaponData(unit, Weapon::ONE);
    if (!unit.slot_2_weapon_id.empty()) set->rightHandWeapon = GetWeaponData(unit, Weapon::TWO);
    return set;
}

std::shared_ptr<WeaponScriptable> WeaponManager::GetCurrentWeaponUpgrade() const {
    return GetWeaponOfLevel(ProjectUpgradeManager::GetWeaponLevel());
}

float WeaponManager::GetPower(int level) const {
    return static_cast<float>(RecordOf(level).power);
}

float WeaponManager::GetHealth(int level) const {
    return static_cast<float>(RecordOf(level).health);
}
