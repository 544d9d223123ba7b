/*
 * Fetches the inventory and the item catalogue under this client's own request group. Inventory
 * answers reach the delegate as they are, while catalogue answers are first unpacked into typed
 * lists.
 */
#include "backend/requests/inventory_server.h"

#include "backend/requests/economy.h"

namespace VXServer {

void InventoryServer::GetInventory(int64_t cacheTime) {
    // The same criteria serve as hits and as the one helper search.
    const auto inventories = CacheSearchCriteria::Of<Inventory>();
    Economy::GetInventory(BaseOptions(cacheTime, GetRequestGroup()), inventories, {inventories},
                          Tell(m_delegate, &IDelegate::FailedInventory), Tell(m_delegate, &IDelegate::InventorySuccess),
                          Tell(m_delegate, &IDelegate::InventoryCacheSuccess));
}

void InventoryServer::GetInventoryItems(int64_t cacheTime) {
    // Passed below as both the success and the cache callback. It captures this, so WhileAlive
    // must guard it.
    const auto answered = engine::WhileAlive(*this, [this](ResponseObjectHandler& answer) {
        m_delegate.SetInventoryItems(answer.GetHits<InventoryItem>(), answer.GetHelperObjects<InventoryGroup>(),
                                     answer.GetHelperObjects<InventoryCategory>(),
                                     answer.GetHelperObjects<ItemRarity>());
    });
    // These are the three types read as helper objects above, so a change to one list needs the
    // same change in the other.
    const std::vector helpers{CacheSearchCriteria::Of<InventoryGroup>(), CacheSearchCriteria::Of<InventoryCategory>(),
                              CacheSearchCriteria::Of<ItemRarity>()};
    Economy::GetInventoryItems(BaseOptions(cacheTime, GetRequestGroup()), CacheSearchCriteria::Of<InventoryItem>(),
                               helpers, Tell(m_delegate, &IDelegate::FailedInventoryItems), answered, answered);
}

} // namespace VXServer
