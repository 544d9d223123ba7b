#pragma once

#include "platform/sdks/sdks.h"

namespace VXMarket {

using platform::StoreProduct;

/// The thin wrapper between the product manager and the platform's purchase service.
class AppStore final : private platform::PurchaseService::Listener {
public:
    using IDs = std::vector<std::string>;

    class IDelegate {
    public:
        virtual void OnFetchedAppStoreProducts(const std::vector<StoreProduct>& products) = 0;
        /// True once the purchase is safely on disk.
        virtual bool OnAppStorePurchasedComplete(const StoreProduct& product) = 0;
        virtual void OnAppStorePurchasedFailed() = 0;

    protected:
        ~IDelegate() = default;
    };

    void Initialise(IDelegate& iDelegate) { m_delegate = &iDelegate; }
    bool IsInitialized() const { return m_initialized; }

    /// Once initialised it only reports the products that it has, whatever the lists say.
    void FetchProducts(const IDs& productIDs, const IDs& consumableProductIDs, const IDs& subscriptionProductIDs);
    const StoreProduct* GetProduct(const std::string& productID) const;
    /// One that cannot start is reported as failed.
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

private:
    static platform::PurchaseService& Service() { return *platform::GetSdks().m_purchases; }

    /// The next catalogue tries again.
    void OnInitializeFailed() override {}
    bool ProcessPurchase(const StoreProduct& product) override {
        return m_delegate->OnAppStorePurchasedComplete(product);
    }
    void OnPurchaseFailed() override { m_delegate->OnAppStorePurchasedFailed(); }
    void OnInitialized() override;

    IDelegate* m_delegate = nullptr;
    bool m_initialized = false;
};

} // namespace VXMarket
