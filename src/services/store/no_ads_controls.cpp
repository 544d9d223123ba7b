/*
 * Keeps two kinds of controls in step with ownership of the no-ads product. Both work out their
 * visibility afresh at start and again on store events, since the catalogue may arrive after the
 * scene.
 */
#include "services/store/no_ads_controls.h"

#include "core/events/analytics_names.h"
#include "core/events/market_events.h"
#include "core/facade/vexlin.h"
#include "settings/game_settings.h"

using VXMarket::MarketEvents;

void NoAdsButton::OnCreate() {
    MarketEvents::ProductsFetched.Subscribe(*this, &NoAdsButton::ConfigButton);
    MarketEvents::ProductPurchased.Subscribe(*this, &NoAdsButton::ConfigButton);
}

void NoAdsButton::ConfigButton() {
    const auto settings = Vexlin::GetGameSettings();
    // Missing settings count as not on offer and hide the button.
    const bool onOffer = settings && settings->gameplaySettings && settings->gameplaySettings->showNoAds;
    Owner().SetActive(onOffer && !Vexlin::HasPurchasedNoAds());
}

void NoAdsButton::OnNoAdsPurchasePress() {
    if (Vexlin::IsInAirplaneMode()) return Vexlin::ShowPopUpInfo();
    Vexlin::SendEvent(VXAnalytics::Events::NO_ADS_PRESSED);
    // The result is ignored, as ConfigButton asks the store again whatever the outcome.
    VXCore::Keystone::Instance().Market().BuyNoAds(
        engine::WhileAlive(*this, [this](const auto&, auto) { ConfigButton(); }));
}

void PurchasedNoAdsControlsActive::OnStart() {
    CheckVisibility();
    for (auto* event :
         {&MarketEvents::ProductsFetched, &MarketEvents::InventoryFetched, &MarketEvents::ProductPurchased}) {
        event->Subscribe(*this, &PurchasedNoAdsControlsActive::CheckVisibility);
    }
}

void PurchasedNoAdsControlsActive::CheckVisibility() {
    // Owned and not set to turn off shows the object; owned and set to turn off hides it. Not
    // owned gives the reverse.
    Owner().SetActive(Vexlin::HasPurchasedNoAds() != m_noAdsWillTurnOff);
}
