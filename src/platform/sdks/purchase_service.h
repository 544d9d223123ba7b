#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// One product of the platform's store.
struct StoreProduct {
    enum class Type { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

    std::string m_id;
    Type m_type = Type::CONSUMABLE;
    bool m_availableToPurchase = false;
    std::string m_localisedPriceText;
    std::string m_isoCurrencyCode;
    double m_localisedPrice = 0;
    // Set on a purchase. A receipt is a secret: never log it.
    std::string m_transactionId;
    std::string m_receipt;
};

/// What the game needs of the platform's in-app purchase service. It never calls back inside a call.
class PurchaseService {
public:
    class Listener {
    public:
        virtual void OnInitializeFailed() = 0;
        /// True confirms it. An unconfirmed purchase is delivered again at the next initialisation.
        virtual bool ProcessPurchase(const StoreProduct& product) = 0;
        virtual void OnPurchaseFailed() = 0;
        virtual void OnInitialized() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~PurchaseService() = default;

    /// Only the id and the type of each product are read. `listener` lasts for the run.
    virtual void Initialize(Listener& listener, std::vector<StoreProduct> products) = 0;
    /// With their prices, once initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Some platforms restore on request. The others ignore this, and deliver what is owned at initialisation.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;
};

} // namespace platform
