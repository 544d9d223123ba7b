#pragma once

#include "backend/documents/product.h"
#include "backend/requests/product_server.h"
#include "core/facade/market_access.h"
#include "core/json/value.h"
#include "services/store/app_store.h"
#include "services/store/documents.h"

namespace VXAnalytics {
class AnalyticsHandler;
}

namespace VXMarket {

class InventoryItemManager;
class SpecialOfferManager;

/// The catalogue of products, and every purchase: for soft currency on the device, or for money through the
/// platform's store. One purchase runs at a time.
class ProductManager final : public engine::Tracked,
                             private VXServer::ProductServer::IDelegate,
                             private AppStore::IDelegate {
public:
    using PurchaseResult = VXMarket::PurchaseResult;
    using Products = Documents<VXServer::Product>;

    /// The completed store purchases, which are granted again with every catalogue.
    static constexpr auto RESTORE_PREFS_KEY = "products_restore";

    /// Both outlive the manager, as does the handler.
    void Initialise(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager);
    void SetAnalyticsHandler(VXAnalytics::AnalyticsHandler* analyticsHandler) { m_analyticsHandler = analyticsHandler; }
    /// `cacheTime` is in ms.
    void GetServerProducts(int64_t cacheTime) { m_productServer.GetProducts(cacheTime); }

    bool HasProducts() const { return !m_peltaProducts.empty(); }
    ProductPtr GetProductWithClientID(const std::string& clientID) const;
    ProductPtr GetProductWithCode(const std::string& code) const;
    /// Only one that the platform's store offers.
    ProductPtr GetStoreVerifiedProduct(const std::string& productCode) const;
    Products GetAllShopProducts(bool includeInactive) const;
    Products GetAllShopProducts(const std::string& category, bool includeInactive) const;

    /// While a purchase runs this only replaces its callback. A product that the store does not offer is ignored.
    void BuyProduct(const ProductPtr& product, PurchaseCallback finishedCallback);
    /// The callback gets no product.
    void RestorePurchases(PurchaseCallback finishedCallback);
    /// Sends nothing: a purchase with soft currency is no analytics event. `amount` is in the currency's units.
    void SendSoftCurrencyPurchaseEvent(const std::string& /*productID*/, const std::string& /*currencyType*/,
                                       int /*amount*/) {}

private:
    void GetProductsCacheSuccess(VXServer::ResponseObjectHandler& answer) override { GetProductsSuccess(answer); }
    void GetProductsSuccess(VXServer::ResponseObjectHandler& answer) override;
    void GetProductsFail() override {}

    void OnFetchedAppStoreProducts(const std::vector<StoreProduct>& storeProducts) override;
    bool OnAppStorePurchasedComplete(const StoreProduct& storeProduct) override;
    void OnAppStorePurchasedFailed() override { FinishedPurchaseRoutine(PurchaseResult::ERROR); }

    void BuyWithSoftCurrency(const ProductPtr& product);
    bool IsSaved(const StoreProduct& purchase) const;
    void FinishedPurchaseRoutine(PurchaseResult result);

    AppStore m_appStore;
    VXServer::ProductServer m_productServer{*this};
    /// The stored records, kept as they are.
    json::List m_productsToRestore;
    PurchaseCallback m_finishedCallback;
    ProductPtr m_purchaseInProgress;
    /// In the store's order.
    Products m_storeVerifiedProducts;
    /// The whole catalogue, with the store's products last.
    Products m_peltaProducts;
    Documents<VXServer::ProductCategory> m_productCategories;
    VXAnalytics::AnalyticsHandler* m_analyticsHandler = nullptr;
    InventoryItemManager* m_inventoryItemManager = nullptr;
    SpecialOfferManager* m_specialOfferManager = nullptr;
};

} // namespace VXMarket
