/*
 * Maps the inventory documents to their keys in the back end's data and looks up a balance. Items
 * point to their category, group and rarity by id, while the inventory counts what the player
 * holds by code. Each class adds the base document's mappings before its own.
 */
#include "backend/documents/inventory.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void Inventory::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"player_id", &Inventory::playerID},
        {"balances", &Inventory::balances},
    });
}

void InventoryItem::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // Some keys and fields differ in name: "item_category_id" fills `categoryID`, and
    // "inventory_group_id" fills `groupId`.
    mappings.Add({
        {"name", &InventoryItem::name},
        {"description", &InventoryItem::description},
        {"consumable", &InventoryItem::consumable},
        {"item_category_id", &InventoryItem::categoryID},
        {"inventory_group_id", &InventoryItem::groupId},
        {"image_url", &InventoryItem::imageURL},
        {"code", &InventoryItem::code},
        {"client_id", &InventoryItem::clientID},
        {"max_quantity", &InventoryItem::maxQuantity},
        {"purchase_rules", &InventoryItem::purchaseRules},
        {"item_rarity_id", &InventoryItem::itemRarityID},
    });
}

void InventoryGroup::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // Only the group's "consumable" is marked as local; the item's key of the same name has no
    // such mark.
    mappings.Add({
        {"name", &InventoryGroup::name},
        {"description", &InventoryGroup::description},
        {"consumable", &InventoryGroup::consumable, KeyUse::Local},
        {"code", &InventoryGroup::code},
        {"image_url", &InventoryGroup::imageURL},
    });
}

void InventoryCategory::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"name", &InventoryCategory::name},
        {"code", &InventoryCategory::code},
    });
}

void ItemRarity::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"name", &ItemRarity::name},
        {"description", &ItemRarity::description},
        {"code", &ItemRarity::code},
        {"weight", &ItemRarity::weight},
        {"payback", &ItemRarity::payback},
    });
}

// With balances of {"gem": 5}, "gem" gives 5 and "key" gives 0, so a 0 does not tell an unknown
// code from a spent balance. The lookup uses `find` because `operator[]` would insert the missing
// code and cannot be called on a const map.
int32_t InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, const std::string& code) {
    const auto found = inventory.balances.find(code);
    return found == inventory.balances.end() ? 0 : found->second;
}

} // namespace VXServer
