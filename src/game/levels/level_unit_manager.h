#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/teams/unit_spawn_data.h"
#include "core/behaviour/scene_singleton.h"
#include "engine/scene/template.h"
#include "game/levels/chunk_data.h"

/// Turns the back end's descriptions of units into what the battle spawns.
class LevelUnitManager : public VXCore::SceneSingleton<LevelUnitManager> {
public:
    static constexpr const char* DEFAULT_UNIT_TEMPLATE_ID = "soldier";

    struct UnitContainer {
        std::string TemplateID;
        engine::Template UnitTemplate;
    };

    using UnitSpawnData = ::UnitSpawnData;

    /// The plain soldier comes first; the settings name rewarded units by their place after it.
    std::vector<UnitContainer> m_unitContainers;

    /// The back end's document of that object id, if there is one.
    std::shared_ptr<GameRequests::UnitTemplate> GetTemplateUnit(const std::string& unitTemplateID) const;
    /// The soldier's for an unknown id.
    const engine::Template& GetUnitTemplate(const std::string& templateID) const;
    std::vector<UnitSpawnData> UnitsToSpawnData(const ChunkData::Units& units) const;
    /// Empty for an index outside the list.
    std::string GetClientIDFromIndex(int index) const;

private:
    void Init() override { PopulateUnitDictionary(); }
    void PopulateUnitDictionary();

    std::map<std::string, engine::Template> m_unitContainerDict;
};
