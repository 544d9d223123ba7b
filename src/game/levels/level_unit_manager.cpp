/*
 * Translates unit documents into spawn records through two lookups: the object id finds the
 * document in the level manager's server data, and the document's prefab id finds the scene
 * template in a dictionary filled at Init. Each lookup falls back to the soldier, so a unit is
 * never dropped from an army.
 */
#include "game/levels/level_unit_manager.h"

#include "battle/weapons/weapon_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/server_level_data.h"
#include "platform/log.h"

void LevelUnitManager::PopulateUnitDictionary() {
    // The first entry wins when an id is repeated. Entries added to the list after Init do not
    // reach the dictionary.
    for (const auto& [id, unitTemplate] : m_unitContainers) m_unitContainerDict.emplace(id, unitTemplate);
}

std::shared_ptr<GameRequests::UnitTemplate> LevelUnitManager::GetTemplateUnit(const std::string& unitTemplateID) const {
    return LevelManager::Instance()->ServerData().GetUnitTemplate(unitTemplateID);
}

const engine::Template& LevelUnitManager::GetUnitTemplate(const std::string& templateID) const {
    // The list must contain the soldier, because at() throws when the fallback is missing too.
    return m_unitContainerDict.at(m_unitContainerDict.contains(templateID) ? templateID : DEFAULT_UNIT_TEMPLATE_ID);
}

std::vector<UnitSpawnData> LevelUnitManager::UnitsToSpawnData(const ChunkData::Units& units) const {
    std::vector<UnitSpawnData> records;
    for (const GameRequests::Unit& unit : units) {
        const auto document = GetTemplateUnit(unit.unit_template_id);
        if (!document) platform::LogWarning("no unit template \"{}\"; a soldier stands in", unit.unit_template_id);
        const std::string type = document ? document->prefab_id : DEFAULT_UNIT_TEMPLATE_ID;
        records.push_back({.UnitType = type,
                           .UnitTemplate = GetUnitTemplate(type),
                           .m_enemyWeapon = WeaponManager::Instance()->GetWeaponOfClientID(unit),
                           .Name = document ? document->name : type,
                           .Health = unit.health,
                           .Strength = unit.strength});
    }
    return records;
}

std::string LevelUnitManager::GetClientIDFromIndex(int index) const {
    return index >= 0 && index < std::ssize(m_unitContainers) ? m_unitContainers[index].TemplateID : std::string();
}
