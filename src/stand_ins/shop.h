#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "platform/sdks/purchase_service.h"

namespace stand_ins {

/// A purchase service of our own. It asks for confirmation, charges nothing, and remembers what is owned in a file.
class Shop : public platform::PurchaseService, public engine::Tracked {
public:
    static constexpr auto SHEET_TEMPLATE = "StandIns/PurchaseSheet";

    Shop();
    /// The installed one.
    static Shop& Get();

    /// Makes initialisations, confirmed purchases and restores fail.
    bool m_fails = false;
    /// Real seconds from a confirmation to its delivery.
    float m_deliveryDelay = 0;
    /// Behaves like a platform that restores on request.
    bool m_restoresOnRequest = false;

    void Initialize(Listener& listener, std::vector<platform::StoreProduct> products) override;
    const std::vector<platform::StoreProduct>& Products() const override { return m_products; }
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    void Later(float seconds, engine::Action action);
    platform::StoreProduct Describe(const std::string& productId) const;
    /// Records the charge on disk; false when that failed, and then nothing is charged.
    bool Charge(const std::string& productId);
    void Deliver(const std::string& productId);
    void DeliverOwned();

    Listener* m_listener = nullptr;
    std::vector<platform::StoreProduct> m_products;
    /// The transaction id of each product that is owned, or is consumable and not yet confirmed.
    platform::Preferences m_owned;
};

/// Asks whether to buy.
class PurchaseSheet : public engine::Component {
public:
    void Answer(bool confirmed);

    engine::Ref<engine::ui::Text> m_price;
    std::function<void(bool confirmed)> m_answered;
};

} // namespace stand_ins
