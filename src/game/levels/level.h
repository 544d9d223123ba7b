#pragma once

#include "backend/objects/server_object_document.h"

namespace GameRequests {

/// One enemy.
struct Unit : VXServer::ServerObjectDocument {
    /// The object id of a `UnitTemplate`.
    std::string unit_template_id;
    float strength = 0;
    float health = 0;
    /// The object ids of the `WeaponTemplate`s in its hands.
    std::string slot_1_weapon_id;
    std::string slot_2_weapon_id;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// One stage's enemy army.
struct Chunk : VXServer::ServerObjectDocument {
    std::vector<Unit> units;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct Level : VXServer::ServerObjectDocument {
    int32_t level_number = 0;
    std::string category_id;
    std::string client_id;
    std::string level_type;
    std::string name;
    std::string unit_theme_prefab_id;
    /// Selects the level's scenes and castles.
    std::string background_theme_prefab_id;
    std::vector<Chunk> chunks;
    std::string unique_id;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct LevelOrder : VXServer::ServerObjectDocument {
    std::vector<std::string> ordered_level_ids;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct UnitTemplate : VXServer::ServerObjectDocument {
    std::string unique_id;
    /// The client id of the kind of soldier.
    std::string prefab_id;
    std::string name;
    std::string slot_1_allowed_weapon_ids;
    std::string slot_2_allowed_weapon_ids;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct WeaponTemplate : VXServer::ServerObjectDocument {
    std::string unique_id;
    /// The weapon's client id.
    std::string prefab_id;
    std::string name;
    /// 2 for a two-handed weapon.
    int32_t slots_required = 0;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

} // namespace GameRequests
