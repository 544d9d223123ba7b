/*
 * Ties the keys of the server's documents to the members that hold their values. Each override
 * adds the base's mappings first and then its own, so a new field needs both a member and an entry
 * here. Levels contain their chunks, and chunks their units, as whole documents, while templates
 * are referred to by id.
 */
#include "game/levels/level.h"

#include "backend/objects/server_object_mappings.h"

namespace GameRequests {

void Unit::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // A member can be renamed freely, but its key has to stay the name used in the documents.
    mappings.Add({
        {"unit_template_id", &Unit::unit_template_id},
        {"strength", &Unit::strength},
        {"health", &Unit::health},
        {"slot_1_weapon_id", &Unit::slot_1_weapon_id},
        {"slot_2_weapon_id", &Unit::slot_2_weapon_id},
    });
}

void Chunk::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({{"units", &Chunk::units}});
}

// The order of `chunks` is the order of the stages: LevelManager gives entry 0 to the first battle
// chunk that registers, and passes over a level whose list is empty.
void Level::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"level_number", &Level::level_number},
        {"category_id", &Level::category_id},
        {"client_id", &Level::client_id},
        {"level_type", &Level::level_type},
        {"name", &Level::name},
        {"unit_theme_prefab_id", &Level::unit_theme_prefab_id},
        {"background_theme_prefab_id", &Level::background_theme_prefab_id},
        {"chunks", &Level::chunks},
        {"unique_id", &Level::unique_id},
    });
}

// Unlike a level's chunks, the levels are listed by id and not embedded.
void LevelOrder::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({{"ordered_level_ids", &LevelOrder::ordered_level_ids}});
}

// Despite their plural names, the two allowed-weapon fields are single strings, so they are mapped
// as text and not as lists.
void UnitTemplate::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"unique_id", &UnitTemplate::unique_id},
        {"prefab_id", &UnitTemplate::prefab_id},
        {"name", &UnitTemplate::name},
        {"slot_1_allowed_weapon_ids", &UnitTemplate::slot_1_allowed_weapon_ids},
        {"slot_2_allowed_weapon_ids", &UnitTemplate::slot_2_allowed_weapon_ids},
    });
}

void WeaponTemplate::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"unique_id", &WeaponTemplate::unique_id},
        {"prefab_id", &WeaponTemplate::prefab_id},
        {"name", &WeaponTemplate::name},
        {"slots_required", &WeaponTemplate::slots_required},
    });
}

} // namespace GameRequests
