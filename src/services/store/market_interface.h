#pragma once

#include "engine/scene/template.h"

namespace VXMarket {

/// What the store needs of the game. A template may be empty.
class IMarketDelegate {
public:
    virtual ~IMarketDelegate() = default;
    virtual const engine::Template& GetSpecialOfferTemplate() const = 0;
    virtual const engine::Template& GetSubscriptionFullScreenTemplate() const = 0;
    virtual bool GetSubscriptionsClientSwitchEnabled() const = 0;
};

/// The first scene's hook for the store.
class MarketInterface : public engine::Component, public IMarketDelegate {
public:
    const engine::Template& GetSpecialOfferTemplate() const override { return m_templateSpecialOffer; }
    const engine::Template& GetSubscriptionFullScreenTemplate() const override {
        return m_templateSubscriptionFullScreen;
    }
    bool GetSubscriptionsClientSwitchEnabled() const override { return m_subscriptionsClientSwitchEnabled; }

    engine::Template m_templateSpecialOffer;
    engine::Template m_templateSubscriptionFullScreen;
    bool m_subscriptionsClientSwitchEnabled = false;
};

} // namespace VXMarket
