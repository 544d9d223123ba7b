#pragma once

#include "backend/documents/inventory.h"
#include "backend/requests/base_server.h"

namespace VXServer {

/// Fetches the player's inventory and the catalogue of items.
class InventoryServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual void InventorySuccess(ResponseObjectHandler& answer) = 0;
        virtual void InventoryCacheSuccess(ResponseObjectHandler& answer) = 0;
        virtual void FailedInventory() = 0;
        /// Gets cached and fresh answers alike. A hit that is no item is null.
        virtual void SetInventoryItems(const std::vector<std::shared_ptr<InventoryItem>>& items,
                                       const std::vector<std::shared_ptr<InventoryGroup>>& groups,
                                       const std::vector<std::shared_ptr<InventoryCategory>>& categories,
                                       const std::vector<std::shared_ptr<ItemRarity>>& rarities) = 0;
        virtual void FailedInventoryItems() = 0;

    protected:
        ~IDelegate() = default;
    };

    explicit InventoryServer(IDelegate& myDelegate)
        : BaseServer("VXServer.Requests.InventoryServer"), m_delegate(myDelegate) {}

    // `cacheTime` is in ms.
    void GetInventory(int64_t cacheTime);
    void GetInventoryItems(int64_t cacheTime);

private:
    IDelegate& m_delegate;
};

} // namespace VXServer
