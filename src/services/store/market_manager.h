/*
 * Joins the store's parts behind one object: many calls go straight to a single part, while
 * balances and the no-ads and subscription questions combine several. Initialise has to come
 * first, since it hands the parts references to one another. Purchases then run through the
 * product manager, which grants items through the inventory manager and books soft-currency costs
 * in the ledger. The next balance question counts those costs before the back end has confirmed
 * them.
 */
#pragma once

#include "services/store/bank_manager.h"
#include "services/store/inventory_item_manager.h"
#include "services/store/product_manager.h"
#include "services/store/special_offer_manager.h"
#include "services/store/subscription_manager.h"

namespace VXMarket {

/// Owns the parts of the store, and answers the questions that span them from whatever has arrived so far.
class MarketManager {
public:
    using IDelegate = IMarketDelegate;

    /// `hook` may be null, and otherwise outlives the manager.
    void Initialise(const IDelegate* hook);
    void SetAnalyticsHandler(VXAnalytics::AnalyticsHandler* handler) { m_productManager.SetAnalyticsHandler(handler); }

    /// The back end's balance plus the ledger's pending changes, and never below 0.
    int GetBalanceForCurrency(const std::string& currencyCode) const;
    bool CanAffordProduct(const ProductPtr& product) const;
    // Drops the ledger's verdict: a change of 0, or one that would take the pending sum over its
    // cap while offline, is refused without notice.
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description) {
        m_mutationHistoryManager.DoBankTransaction(currencyCode, amount, description);
    }

    ProductPtr GetProductWithClientID(const std::string& id) const {
        return m_productManager.GetProductWithClientID(id);
    }
    ProductPtr GetProductWithCode(const std::string& code) const { return m_productManager.GetProductWithCode(code); }
    bool HasPurchasedProduct(const ProductPtr& product) const {
        return m_inventoryItemManager.HasPurchasedProduct(product);
    }
    bool HasPurchasedProductWithClientID(const std::string& id) const {
        return HasPurchasedProduct(GetProductWithClientID(id));
    }
    bool HasPurchasedNoAds() const { return HasPurchasedProduct(NoAdsProduct()); }
    bool GetSubscribed() const;

    void BuyProduct(const ProductPtr& product, PurchaseCallback finished) {
        m_productManager.BuyProduct(product, std::move(finished));
    }
    // With no no-ads product in the settings or the catalogue the product is null, and the order
    // ends there without calling `finished`.
    void BuyNoAds(PurchaseCallback finished) { BuyProduct(NoAdsProduct(), std::move(finished)); }
    void RestorePurchases(PurchaseCallback finished) { m_productManager.RestorePurchases(std::move(finished)); }

    void TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) const {
        m_specialOfferManager.TryShowSpecialOfferAtLocation(location, allowOverOtherPopups);
    }
    bool TryShowBootSubscriptionPopUp() const { return m_subscriptionManager.TryShowBootPopUp(); }
    bool TryShowGameSubscriptionPopUp() { return m_subscriptionManager.TryShowGamesPlayedPopUp(); }
    bool ShowUserRequestedSubscriptionFullScreenPopUp() {
        return m_subscriptionManager.ShowUserRequestedSubscriptionFullScreenPopUp();
    }
    bool GetSubscriptionsEnabled() const { return m_subscriptionManager.GetSubscriptionsEnabled(); }

    // The product manager keeps the addresses of the inventory and special-offer managers, so this
    // object must stay where it is once Initialise has run.
    ProductManager m_productManager;
    BankManager m_bankManager;
    InventoryItemManager m_inventoryItemManager;
    MutationHistoryManager m_mutationHistoryManager;
    SpecialOfferManager m_specialOfferManager;
    SubscriptionManager m_subscriptionManager;

private:
    ProductPtr NoAdsProduct() const;
};

} // namespace VXMarket
