#pragma once

#include <map>

#include "game/levels/level_server.h"

/// The levels in play order, and the templates that their units name. The cache fills it during its construction.
class ServerLevelData : public engine::Tracked, public GameRequests::LevelServer::IDelegate {
public:
    ServerLevelData();

    void FetchLevels();

    /// Counts from 0; past the end of the list the last few levels repeat. Null only when there are none at all.
    std::shared_ptr<GameRequests::Level> GetLevel(int index) const;
    /// Null for an unknown object id.
    std::shared_ptr<GameRequests::UnitTemplate> GetUnitTemplate(const std::string& objectID) const;
    std::shared_ptr<GameRequests::WeaponTemplate> GetWeaponTemplate(const std::string& objectID) const;

    /// An answer with no usable level changes nothing.
    void GetLevelsSuccess(VXServer::ResponseObjectHandler& answer) override;
    void GetLevelsFail(const json::Table& /*error*/) override {}

private:
    std::unique_ptr<GameRequests::LevelServer> m_levelServer;
    std::vector<std::shared_ptr<GameRequests::Level>> m_levels;
    std::map<std::string, std::shared_ptr<GameRequests::WeaponTemplate>> m_weaponObjects;
    std::map<std::string, std::shared_ptr<GameRequests::UnitTemplate>> m_unitObjects;
};
