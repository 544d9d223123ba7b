/*
 * Hands typed product ids to the purchase service and passes its results to the delegate.
 * Initialise must come first, because results go straight to that delegate.
 */
#include "services/store/app_store.h"

#include <algorithm>

namespace VXMarket {

void AppStore::FetchProducts(const IDs& productIDs, const IDs& consumableProductIDs,
                             const IDs& subscriptionProductIDs) {
    if (m_initialized) return m_delegate->OnFetchedAppStoreProducts(Service().Products());
    std::vector<StoreProduct> products;
    const auto add = [&](const IDs& ids, StoreProduct::Type type) {
        for (const std::string& id : ids) products.push_back({id, type});
    };
    add(productIDs, StoreProduct::Type::NON_CONSUMABLE);
    add(consumableProductIDs, StoreProduct::Type::CONSUMABLE);
    add(subscriptionProductIDs, StoreProduct::Type::SUBSCRIPTION);
    Service().Initialize(*this, std::move(products));
}

void AppStore::OnInitialized() {
    // Set before the delegate is told, so that GetProduct already finds products from inside that
    // call.
    m_initialized = true;
    m_delegate->OnFetchedAppStoreProducts(Service().Products());
}

const StoreProduct* AppStore::GetProduct(const std::string& productID) const {
    const auto& products = Service().Products();
    const auto found = std::ranges::find(products, productID, &StoreProduct::m_id);
    return m_initialized && found != products.end() ? &*found : nullptr;
}

void AppStore::BuyProductID(const std::string& productId) {
    const StoreProduct* product = GetProduct(productId);
    // GetProduct gives null for an unknown id, and for any id before initialisation, so both end
    // as a failed purchase.
    product && product->m_availableToPurchase ? Service().InitiatePurchase(productId) : OnPurchaseFailed();
}

void AppStore::RestorePurchases() {
    // A restore asked for too early is dropped without a failure report.
    if (!m_initialized) return;
    Service().RestoreTransactions([this](bool succeeded) {
        if (!succeeded) OnPurchaseFailed();
    });
}

} // namespace VXMarket
