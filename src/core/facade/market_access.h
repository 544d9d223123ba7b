/*
 * Declares the store operations that callers reach through Keystone, with the types that carry a
 * purchase's outcome. A caller looks a product up by client ID or code, passes the pointer on to
 * ask about it or buy it, and hears the outcome through a PurchaseCallback.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace VXServer {
// Declared only: shared pointers to it can be passed around here, but code that reads a product
// needs its definition.
class Product;
}

namespace VXMarket {

class MarketManager;

enum class PurchaseResult { NONE, SUCCESS, SUCCESS_APP_STORE, CANNOT_AFFORD, ERROR };
using ProductPtr = std::shared_ptr<VXServer::Product>;
using PurchaseCallback = std::function<void(ProductPtr, PurchaseResult)>;

} // namespace VXMarket

namespace VXCore {

/// With no store nothing is owned or on sale.
struct MarketAccess {
    int GetBalanceForCurrency(const std::string& currencyCode) const;
    bool CanAffordProduct(const VXMarket::ProductPtr& product) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description) const;

    bool HasPurchasedNoAds() const;
    bool HasPurchasedProduct(const VXMarket::ProductPtr& product) const;
    bool HasPurchasedProductWithClientID(const std::string& clientID) const;
    bool GetSubscribed() const;

    VXMarket::ProductPtr GetProductWithClientID(const std::string& clientID) const;
    VXMarket::ProductPtr GetProductWithCode(const std::string& code) const;

    void BuyNoAds(VXMarket::PurchaseCallback finishedCallback) const;
    void BuyProduct(const VXMarket::ProductPtr& product, VXMarket::PurchaseCallback finishedCallback) const;
    void RestorePurchases(VXMarket::PurchaseCallback finishedCallback) const;

    void TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups = true) const;
    bool TryShowGameSubscriptionPopUp() const;
    bool ShowUserRequestedSubscriptionFullScreenPopUp() const;
    bool GetSubscriptionsEnabled() const;

    // Not owned. Null until InitialiseMarketKeystone sets it, and again after Keystone::Reset.
    VXMarket::MarketManager* m_marketManager = nullptr;
};

} // namespace VXCore
