/*
 * Answers which items exist and which of them the player has. The catalogue comes in through
 * SetInventoryItems, and the player's inventory through the server's answers. Ownership draws on
 * that inventory, on the mutation history and on codes added on the client. Initialise must run
 * before the methods that read quantities or record purchases, since they use the mutation manager
 * directly.
 */
#include "services/store/inventory_item_manager.h"

#include <algorithm>

#include "backend/documents/product.h"
#include "backend/player/server_events.h"
#include "core/events/market_events.h"

namespace VXMarket {

using namespace VXServer;
using Items = InventoryItemManager::Items;

void InventoryItemManager::Initialise(MutationHistoryManager& mutationHistoryManager) {
    m_mutationHistoryManager = mutationHistoryManager;
    Fetch();
    ServerEvents::NewPlayer.Subscribe(*this, [this](const auto&) { Fetch(); });
}

void InventoryItemManager::Fetch() {
    m_inventoryServer.GetInventoryItems(0);
    m_inventoryServer.GetInventory(0);
}

void InventoryItemManager::InventorySuccess(ResponseObjectHandler& answer) {
    m_inventory.Keep(answer);
    MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::SetInventoryItems(const Items& items, const Documents<InventoryGroup>& groups,
                                             const Documents<InventoryCategory>& categories,
                                             const Documents<ItemRarity>& rarities) {
    m_inventoryItems = items;
    // The look-ups below dereference items without a null test, so null entries must go first.
    std::erase(m_inventoryItems, nullptr);
    m_inventoryGroups = groups;
    m_inventoryCategories = categories;
    m_itemRarities = rarities;
    // Sent last, so that listeners find the items and their groups, categories and rarities all
    // replaced.
    MarketEvents::SendInventoryItemsFetchedEvent();
}

bool InventoryItemManager::Owns(const std::string& code) const {
    // One source is enough. The mutation manager is tested for null, so this also works before
    // Initialise.
    return m_inventory.Balance(code) != 0 || m_clientNonConsumablePurchases.contains(code) ||
           (m_mutationHistoryManager && m_mutationHistoryManager->GetInventoryItemBalance(code) != 0);
}

bool InventoryItemManager::HasPurchasedProduct(const ProductPtr& product) const {
    // all_of is true for an empty list, so the test before it keeps a product without side effects
    // from counting as purchased. One with two effects counts only when both items are owned.
    return product && !product->sideEffects.empty() &&
           std::ranges::all_of(product->sideEffects, [this](const auto& effect) { return Owns(effect.relatedCode); });
}

int InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem& item) const {
    // With 5 in the kept inventory and a mutation of -2, the player has 3.
    return SaturatingSum(m_inventory.Balance(item.code), m_mutationHistoryManager->GetInventoryMutation(item.code));
}

InventoryItemManager::Item InventoryItemManager::GetInventoryItem(const std::string& code) const {
    return FindBy(m_inventoryItems, &InventoryItem::code, code);
}

InventoryItemManager::Item InventoryItemManager::GetInventoryItemWithClientID(const std::string& clientID) const {
    return FindBy(m_inventoryItems, &InventoryItem::clientID, clientID);
}

Items InventoryItemManager::GetInventoryItemsByCategory(const std::string& categoryCode) const {
    const auto category = FindBy(m_inventoryCategories, &InventoryCategory::code, categoryCode);
    // An unknown category gives an empty list, because the null test fails for each item before
    // the category is read.
    return Where(m_inventoryItems, [&](const auto& item) { return category && item.categoryID == category->objectID; });
}

Items InventoryItemManager::GetInventoryItemsByRarity(const std::string& rarity) const {
    const auto named = Where(m_itemRarities, [&](const ItemRarity& known) { return known.code == rarity; });
    // When several rarities share the code, the last one is used, unlike FindBy, which takes the
    // first.
    return Where(m_inventoryItems,
                 [&](const auto& item) { return !named.empty() && item.itemRarityID == named.back()->objectID; });
}

std::string InventoryItemManager::GetCategoryCode(const std::string& categoryID) const {
    const auto category = FindBy(m_inventoryCategories, &InventoryCategory::objectID, categoryID);
    return category ? category->code : "";
}

InventoryItemManager::Rarity InventoryItemManager::GetInventoryItemRarietyWithID(const std::string& id) const {
    return FindBy(m_itemRarities, &ItemRarity::objectID, id);
}

InventoryItemManager::Rarity InventoryItemManager::GetInventoryItemRarietyWithClientID(
    const std::string& clientID) const {
    for (const Item& item : m_inventoryItems) {
        if (item->clientID != clientID) continue;
        // A match whose rarity is unknown does not end the search, so null means that no item with
        // this client id has a known rarity.
        if (Rarity rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) return rarity;
    }
    return nullptr;
}

std::shared_ptr<InventoryGroup> InventoryItemManager::GetInventoryItemGroupWithGroupID(
    const std::string& groupID) const {
    return FindBy(m_inventoryGroups, &InventoryGroup::objectID, groupID);
}

void InventoryItemManager::PurchaseInventoryItemsFromProduct(const Product& product) {
    for (const auto& effect : product.sideEffects) {
        // Goes into the mutation history and not into the kept inventory; the quantity query adds
        // the two together.
        m_mutationHistoryManager->DoInventoryTransaction(effect.relatedCode, effect.quantity);
    }
}

void InventoryItemManager::AddProductSideEffectsToPlayerInventory(const ProductPtr& product) {
    // Owns only asks whether a code is present here, with no quantity, so consumables are kept
    // out.
    if (!product || product->consumable) return;
    for (const auto& effect : product->sideEffects) m_clientNonConsumablePurchases.insert(effect.relatedCode);
}

void InventoryItemManager::RemoveProductSideEffectsFromPlayerInventory(const ProductPtr& product) {
    // Skips the same products as the method that adds them, so the two stay a matching pair.
    if (!product || product->consumable) return;
    for (const auto& effect : product->sideEffects) m_clientNonConsumablePurchases.erase(effect.relatedCode);
}

} // namespace VXMarket
