/*
 * Forwards the game's store questions and orders to the market manager through one pointer, which
 * is tested in every call because it may be null. With no manager a balance is 0, a yes-or-no
 * question is false, a product is null, and an order does nothing. The methods are const because
 * they leave the pointer alone, yet orders do change the store behind it. No answer is kept here,
 * so a caller that asks again gets the manager's current one.
 */
#include "core/facade/market_access.h"

#include "services/store/market_manager.h"

namespace VXCore {

using VXMarket::ProductPtr;
using VXMarket::PurchaseCallback;

int MarketAccess::GetBalanceForCurrency(const std::string& currencyCode) const {
    return m_marketManager ? m_marketManager->GetBalanceForCurrency(currencyCode) : 0;
}

bool MarketAccess::CanAffordProduct(const ProductPtr& product) const {
    return m_marketManager && m_marketManager->CanAffordProduct(product);
}

// The sign of `amount` gives the direction: -50 spends 50, and 50 adds 50. Nothing comes back, so
// the caller cannot tell from here whether the ledger took the change.
void MarketAccess::DoCurrencyTransaction(const std::string& currencyCode, int amount,
                                         const std::string& description) const {
    if (m_marketManager) m_marketManager->DoCurrencyTransaction(currencyCode, amount, description);
}

bool MarketAccess::HasPurchasedNoAds() const {
    return m_marketManager && m_marketManager->HasPurchasedNoAds();
}

// False also when there is no manager, so it does not prove that the player lacks the product.
bool MarketAccess::HasPurchasedProduct(const ProductPtr& product) const {
    return m_marketManager && m_marketManager->HasPurchasedProduct(product);
}

bool MarketAccess::HasPurchasedProductWithClientID(const std::string& clientID) const {
    return m_marketManager && m_marketManager->HasPurchasedProductWithClientID(clientID);
}

bool MarketAccess::GetSubscribed() const {
    return m_marketManager && m_marketManager->GetSubscribed();
}

ProductPtr MarketAccess::GetProductWithClientID(const std::string& clientID) const {
    return m_marketManager ? m_marketManager->GetProductWithClientID(clientID) : nullptr;
}

ProductPtr MarketAccess::GetProductWithCode(const std::string& code) const {
    return m_marketManager ? m_marketManager->GetProductWithCode(code) : nullptr;
}

// The callback moves on to the manager. With no manager it is destroyed uncalled, as in the other
// two purchase calls below.
void MarketAccess::BuyNoAds(PurchaseCallback finishedCallback) const {
    if (m_marketManager) m_marketManager->BuyNoAds(std::move(finishedCallback));
}

void MarketAccess::BuyProduct(const ProductPtr& product, PurchaseCallback finishedCallback) const {
    if (m_marketManager) m_marketManager->BuyProduct(product, std::move(finishedCallback));
}

void MarketAccess::RestorePurchases(PurchaseCallback finishedCallback) const {
    if (m_marketManager) m_marketManager->RestorePurchases(std::move(finishedCallback));
}

void MarketAccess::TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) const {
    if (m_marketManager) m_marketManager->TryToShowSpecialOfferAtLocation(location, allowOverOtherPopups);
}

bool MarketAccess::TryShowGameSubscriptionPopUp() const {
    return m_marketManager && m_marketManager->TryShowGameSubscriptionPopUp();
}

bool MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp() const {
    return m_marketManager && m_marketManager->ShowUserRequestedSubscriptionFullScreenPopUp();
}

bool MarketAccess::GetSubscriptionsEnabled() const {
    return m_marketManager && m_marketManager->GetSubscriptionsEnabled();
}

} // namespace VXCore
