#pragma once

#include "core/behaviour/base_behaviour.h"

/// Buys the no-ads product. Its object shows while that is on offer and not owned.
class NoAdsButton : public VXCore::BaseBehaviour {
public:
    void OnNoAdsPurchasePress();

private:
    void OnCreate() override;
    void OnStart() override { ConfigButton(); }
    void ConfigButton();
};

/// Shows or hides its object by whether the no-ads product is owned.
class PurchasedNoAdsControlsActive : public engine::Component {
public:
    /// Owning it hides the object rather than showing it.
    bool m_noAdsWillTurnOff = false;

private:
    void OnStart() override;
    void CheckVisibility();
};
