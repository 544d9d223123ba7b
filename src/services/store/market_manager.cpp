/*
 * Starts the parts of the store in order, and works out the answers that need more than one of
 * them: balances from the bank and the ledger, and ownership from an id in the settings matched
 * against the fetched items.
 */
#include "services/store/market_manager.h"

#include <algorithm>

#include "core/facade/vexlin.h"
#include "settings/game_settings.h"

namespace VXMarket {

// A cached answer arrives inside its request, so each part is ready before anything can hand it one.
void MarketManager::Initialise(const IDelegate* hook) {
    m_mutationHistoryManager.Initialise();
    m_bankManager.Initialise();
    m_inventoryItemManager.Initialise(m_mutationHistoryManager);
    m_specialOfferManager.Initialise(m_productManager, hook);
    // Goes after the inventory and the special offers, because the answer to its catalogue request
    // writes to both.
    m_productManager.Initialise(m_inventoryItemManager, m_specialOfferManager);
    m_subscriptionManager.Initialise(hook);
}

int MarketManager::GetBalanceForCurrency(const std::string& currencyCode) const {
    // A bank balance of 100 with -30 pending shows 70, and 50 with -80 pending shows 0.
    return std::max(0, SaturatingSum(m_bankManager.GetCurrencyBalance(currencyCode),
                                     m_mutationHistoryManager.GetBankMutation(currencyCode)));
}

bool MarketManager::CanAffordProduct(const ProductPtr& product) const {
    using VXServer::ProductExtensions;
    // A null product yields no currency either, so the test for an empty one also guards the
    // dereference below.
    const std::string currency = product ? ProductExtensions::GetCostCurrency(*product) : "";
    return !currency.empty() && GetBalanceForCurrency(currency) >= ProductExtensions::GetCost(*product);
}

ProductPtr MarketManager::NoAdsProduct() const {
    const auto settings = Vexlin::GetGameSettings();
    const std::string clientID = settings && settings->marketSettings ? settings->marketSettings->noAdsClientID : "";
    return clientID.empty() ? nullptr : GetProductWithClientID(clientID);
}

bool MarketManager::GetSubscribed() const {
    const std::string clientID = SubscriptionManager::GetSubscriptionInventoryItemClientID();
    return !clientID.empty() && m_inventoryItemManager.GetPlayerOwnsInventoryItem(
                                    m_inventoryItemManager.GetInventoryItemWithClientID(clientID));
}

} // namespace VXMarket
