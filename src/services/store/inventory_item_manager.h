#pragma once

#include <set>

#include "backend/requests/inventory_server.h"
#include "core/facade/market_access.h"
#include "services/store/documents.h"
#include "services/store/mutation_history_manager.h"
#include "services/store/player_document.h"

namespace VXMarket {

/// The catalogue of items, and which of them the player owns: by the back end's word, by a pending change of the
/// ledger, or by a store purchase on this device. A look-up that finds nothing gives null or an empty list.
class InventoryItemManager final : public engine::Tracked, private VXServer::InventoryServer::IDelegate {
public:
    using Item = std::shared_ptr<VXServer::InventoryItem>;
    using Items = Documents<VXServer::InventoryItem>;
    using Rarity = std::shared_ptr<VXServer::ItemRarity>;

    void Initialise(MutationHistoryManager& mutationHistoryManager);

    bool HasInventory() const { return m_inventory.HasAnswer(); }
    std::shared_ptr<VXServer::Inventory> GetInventoryObjectFromCache() const { return m_inventory.Get(); }
    /// Whether the player owns everything that it grants; one that grants nothing is never owned.
    bool HasPurchasedProduct(const ProductPtr& product) const;
    bool GetPlayerOwnsInventoryItem(const Item& item) const { return item && Owns(item->code); }
    int GetPlayerInventoryQuantityOfInventoryItem(const VXServer::InventoryItem& item) const;

    const Items& GetInventoryItems() const { return m_inventoryItems; }
    Item GetInventoryItem(const std::string& code) const;
    Item GetInventoryItemWithClientID(const std::string& clientID) const;
    Items GetInventoryItemsByCategory(const std::string& categoryCode) const;
    Items GetInventoryItemsByRarity(const std::string& rarity) const;
    std::string GetCategoryCode(const std::string& categoryID) const;
    Rarity GetInventoryItemRarietyWithID(const std::string& id) const;
    Rarity GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    std::shared_ptr<VXServer::InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& groupID) const;

    /// Records what a soft-currency product grants in the ledger.
    void PurchaseInventoryItemsFromProduct(const VXServer::Product& product);
    // For store purchases. Consumables are left to the back end to credit.
    void AddProductSideEffectsToPlayerInventory(const ProductPtr& product);
    void RemoveProductSideEffectsFromPlayerInventory(const ProductPtr& product);

private:
    void Fetch();
    bool Owns(const std::string& code) const;

    void InventorySuccess(VXServer::ResponseObjectHandler& answer) override;
    void InventoryCacheSuccess(VXServer::ResponseObjectHandler& answer) override { m_inventory.Keep(answer); }
    void FailedInventory() override {}
    void SetInventoryItems(const Items& items, const Documents<VXServer::InventoryGroup>& groups,
                           const Documents<VXServer::InventoryCategory>& categories,
                           const Documents<VXServer::ItemRarity>& rarities) override;
    void FailedInventoryItems() override {}

    VXServer::InventoryServer m_inventoryServer{*this};
    Items m_inventoryItems;
    Documents<VXServer::InventoryGroup> m_inventoryGroups;
    Documents<VXServer::InventoryCategory> m_inventoryCategories;
    Documents<VXServer::ItemRarity> m_itemRarities;
    PlayerDocument<VXServer::Inventory> m_inventory;
    /// Rebuilt at every start from the saved purchases.
    std::set<std::string> m_clientNonConsumablePurchases;
    engine::Ref<MutationHistoryManager> m_mutationHistoryManager;
};

} // namespace VXMarket
