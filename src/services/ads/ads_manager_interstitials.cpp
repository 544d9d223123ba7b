/*
 * Decides whether an interstitial may show, gives the moment to a cross promotion or to the ad
 * provider, and turns the provider's events into callbacks, analytics and reloads.
 * `TryToShowInterstitial` runs the caller's action at once if nothing starts; otherwise
 * `StartInterstitial` has stored it in `m_interstitialCallback` or passed it to the promotion. A
 * stored action is released by a load failure, a show failure or a closing.
 * `ListenToInterstitials` must have run before a show, or no event would release it.
 */
#include "core/events/ad_events.h"
#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "services/ads/ads_manager.h"

namespace VXAds {

using namespace VXAnalytics;

void AdsManager::ListenToInterstitials() {
    // Captures `this` and not the text, so the location is read when the event comes. The handlers
    // below copy the lambda, since this local is gone by then.
    const auto report = [this](const char* event) { Report(event, m_currentInterstitialLocation); };
    using Provider = AdsProviderBase;
    Provider::OnInterstitialAdReadyEvent.Subscribe(*this, [] { AdEvents::SendInterstitialAdAvailabilityEvent(true); });
    // A failed load also releases a waiting callback; while one is held, `StartInterstitial`
    // refuses further ads.
    Provider::OnInterstitialAdLoadFailedEvent.Subscribe(*this, [this](const std::string&) {
        CallInterstitialCallback();
        // One wait at a time, or every moment that found no ad would add a reload chain that never ends.
        if (!m_interstitialReloadWait.IsRunning()) m_interstitialReloadWait = RunDetached(WaitLoadInterstitial());
    });
    Provider::OnInterstitialAdShowSucceededEvent.Subscribe(*this, [report] {
        AdEvents::SendInterstitialAboutToShowEvent();
        report(Events::AD_INTERSTITIAL_DISPLAYED);
    });
    Provider::OnInterstitialAdShowFailedEvent.Subscribe(*this, &AdsManager::InterstitialShowFailEvent);
    Provider::OnInterstitialAdClickedEvent.Subscribe(*this, [report] { report(Events::AD_INTERSTITIAL_CLICKED); });
    Provider::OnInterstitialAdOpenedEvent.Subscribe(*this, &AdsManager::OnAdStarted);
    Provider::OnInterstitialAdClosedEvent.Subscribe(*this, [this](const std::string&) { InterstitialAdClosedEvent(); });
}

bool AdsManager::RulesAllowInterstitial(const std::string& location) {
    return m_adsEnabled && m_adsCheckCanShow.CanShowInterstitialAtLocation(location) && !DoesUserHaveFreeAdTime();
}

bool AdsManager::CanShowIntersitial(const std::string& location) {
    return RulesAllowInterstitial(location) && IsInterstitialReady() &&
           !m_interstitialAdsProvider->IsInterstitialPlacementCapped(location);
}

void AdsManager::TryToShowInterstitial(const std::string& location, engine::Action onFinish) {
    if (StartInterstitial(location, onFinish)) return;
    // Reported where the rules allowed an ad but none was loaded, so a refusal by the rules does
    // not count as an empty stock.
    if (RulesAllowInterstitial(location) && !IsInterstitialReady())
        Report(Events::AD_INTERSTITIAL_NOT_LOADED, location);
    engine::CallOnce(onFinish);
}

bool AdsManager::StartInterstitial(const std::string& location, const engine::Action& onFinish) {
    // A held callback means a show has not ended. A second show would overwrite it, and the first
    // caller would never hear back.
    if (m_interstitialCallback || !RulesAllowInterstitial(location)) return false;
    if (!location.empty() && m_interstitialAdsProvider->IsInterstitialPlacementCapped(location)) return false;
    // Set only past the refusals above, so a call turned away while an ad is up leaves that ad's
    // location for its closing reports.
    m_currentInterstitialLocation = location;

    ICrossPromotion* promotion = m_crossPromotionCheckCanShow;
    const bool promote =
        promotion && promotion->CanShowCrossPromotionInterstitial() && !promotion->IsCrossPromotionCoolingDown();
    const bool ready = IsInterstitialReady();
    if (!ready) LoadInterstitial();
    if (!promote && !ready) return false;

    // Before the show call: one that fails at once must find the sound muted, so that it ends unmuted.
    AdEvents::SendAdStartedShowEvent();
    if (promote) {
        promotion->ShowCrossPromotionInterstitial(onFinish, location);
    } else {
        // Stored before the show call, because the base provider raises its failure inside
        // `ShowInterstitial` and the handler must find the callback there. The method still
        // returns true then, so `TryToShowInterstitial` does not run the action a second time.
        m_interstitialCallback = onFinish;
        m_interstitialAdsProvider->ShowInterstitial(location);
        if (promotion) promotion->OtherInsterstitialShown();
    }
    return true;
}

void AdsManager::CallInterstitialCallback() {
    Guard([this] { engine::CallOnce(m_interstitialCallback); });
}

engine::Routine AdsManager::WaitLoadInterstitial() {
    co_await engine::Seconds(AD_RELOAD_WAIT_TIME);
    // Over before the load, so that its failure starts the next wait even when it comes at once.
    m_interstitialReloadWait = {};
    LoadInterstitial();
}

void AdsManager::InterstitialShowFailEvent(const std::string& error) {
    CallInterstitialCallback();
    LoadInterstitial();
    VXCore::Keystone::Instance().Analytics().SendEvent(
        Events::AD_INTERSTITIAL_SHOW_FAILED,
        {{Params::LOCATION, m_currentInterstitialLocation}, {Params::ADS_PROVIDER_ERROR, error}});
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdsManager::InterstitialAdClosedEvent() {
    OnAdFinished();
    Vexlin::IncrementAndSetInt(VXCore::BucketUseStats::INTERSTITIALS_WATCHED);
    CallInterstitialCallback();
    LoadInterstitial();
    Report(Events::AD_INTERSTITIAL_CLOSED, m_currentInterstitialLocation);
    AdEvents::SendInterstitialAdShownEvent(m_currentInterstitialLocation);
    AdEvents::SendAdShownEvent(m_currentInterstitialLocation);
}

} // namespace VXAds
