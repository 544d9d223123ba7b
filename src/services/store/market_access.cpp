#include "core/facade/market_access.h"

namespace VXCore {

using namespace VXMarket;

int MarketAccess::GetBalanceForCurrency(const std::string&) const {
    return 0;
}

bool MarketAccess::CanAffordProduct(const ProductPtr&) const {
    return false;
}

void MarketAccess::DoCurrencyTransaction(const std::string&, int, const std::string&) const {}

bool MarketAccess::HasPurchasedNoAds() const {
    return false;
}

bool MarketAccess::HasPurchasedProduct(const ProductPtr&) const {
    return false;
}

bool MarketAccess::HasPurchasedProductWithClientID(const std::string&) const {
    return false;
}

bool MarketAccess::GetSubscribed() const {
    return false;
}

ProductPtr MarketAccess::GetProductWithClientID(const std::string&) const {
    return nullptr;
}

ProductPtr MarketAccess::GetProductWithCode(const std::string&) const {
    return nullptr;
}

void MarketAccess::BuyNoAds(PurchaseCallback) const {}

void MarketAccess::BuyProduct(ProductPtr product, PurchaseCallback finishedCallback) const {
    if (finishedCallback) finishedCallback(std::move(product), PurchaseResult::ERROR);
}

void MarketAccess::RestorePurchases(PurchaseCallback finishedCallback) const {
    if (finishedCallback) finishedCallback(nullptr, PurchaseResult::ERROR);
}

void MarketAccess::TryToShowSpecialOfferAtLocation(const std::string&, bool) const {}

bool MarketAccess::TryShowGameSubscriptionPopUp() const {
    return false;
}

bool MarketAccess::ShowUserRequestedSubscriptionFullScreenPopUp() const {
    return false;
}

bool MarketAccess::GetSubscriptionsEnabled() const {
    return false;
}

} // namespace VXCore
