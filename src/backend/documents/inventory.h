#pragma once

#include <map>

#include "backend/documents/purchase_rule.h"
#include "backend/objects/server_object_document.h"

namespace VXServer {

struct Inventory : ServerObjectDocument {
    std::string playerID;
    /// By item code.
    std::map<std::string, int32_t> balances;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct InventoryItem : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    std::string clientID;
    int32_t maxQuantity = 0;
    std::vector<PurchaseRule> purchaseRules;
    std::string itemRarityID;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct InventoryGroup : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string code;
    std::string imageURL;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct InventoryCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct ItemRarity : ServerObjectDocument {
    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    int32_t payback = 0;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct InventoryExtensions {
    /// 0 for an item that the inventory does not list.
    static int32_t GetInventoryItemBalance(const Inventory& inventory, const std::string& code);
};

} // namespace VXServer
