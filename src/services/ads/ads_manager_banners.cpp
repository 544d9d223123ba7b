/*
 * Keeps a banner on the screen while banners are allowed, from either the network or the
 * cross-promotion display. LoadBanner makes every decision, and the load, failure, dismissal and
 * timer handlers lead back to it. m_bannerLoadingOrShowing stops a second load from starting, so
 * handlers clear it before they ask again. A failed network load waits in WaitLoadBanner first.
 */
#include <utility>

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "services/ads/ads_manager.h"
#include "settings/game_settings.h"

namespace VXAds {

void AdsManager::ListenToBanners() {
    using Provider = AdsProviderBase;
    Provider::OnBannerAdLoadedEvent.Subscribe(*this, &AdsManager::BannerAdLoadedEvent);
    Provider::OnBannerAdLoadFailedEvent.Subscribe(*this, [this](const std::string&) { FailedLoadBanner(); });
    Provider::OnBannerAdClickedEvent.Subscribe(*this,
                                               [] { Vexlin::SendEvent(VXAnalytics::Events::AD_BANNER_CLICKED); });
    Provider::OnBannerAdScreenDismissedEvent.Subscribe(*this, &AdsManager::BannerDisplayedSuccess);
}

void AdsManager::EnableBannerAds(bool enabled) {
    // Setting the same value again does nothing. LoadBanner serves both changes, since it destroys
    // the banner when banners are off.
    if (std::exchange(m_bannerAdsEnabled, enabled) != enabled) LoadBanner();
}

bool AdsManager::BannersAreOff() {
    // The free time is checked last because that call can itself start a load, when the time has
    // just run out.
    return !m_adsEnabled || !m_bannerAdsEnabled || DoesUserHaveFreeAdTime();
}

void AdsManager::LoadBanner() {
    if (m_firstTimeBannerInit) {
        m_bannerWaitRoutine = RunDetached(WaitLoadBanner());
        return;
    }
    if (BannersAreOff()) return DestroyBanner();
    // The flag holds for one decision only. A refresh may pass the check below although a banner
    // is showing.
    const bool isRefresh = std::exchange(m_forceCheckForCrossPromoCounter, false);
    if (m_bannerLoadingOrShowing && !isRefresh) return;

    if (m_crossPromotionCheckCanShow && m_crossPromotionCheckCanShow->CanShowCrossPromotionBanner()) {
        if (m_bannerLoaded) DestroyBanner();
        m_bannerLoadingOrShowing = true;
        m_crossPromotionCheckCanShow->ShowCrossPromotionBanner(
            engine::WhileAlive(*this, &AdsManager::BannerDisplayedSuccess),
            engine::WhileAlive(*this, &AdsManager::FailedLoadCrossPromoBanner));
        return;
    }
    m_bannerLoadingOrShowing = true;
    // No cross-promotion wants the place, so the loaded banner stays and only its countdown starts
    // again.
    if (isRefresh && m_bannerLoaded) return StartBannerCountDownTimer();
    m_bannerAdsProvider->LoadBanner();
}

void AdsManager::DestroyBanner() {
    m_bannerAdsProvider->DestroyBanner();
    StopBannerCountDownTimer();
    m_bannerLoaded = false;
    if (m_crossPromotionCheckCanShow) m_crossPromotionCheckCanShow->BannerDestroy();
    m_bannerLoadingOrShowing = false;
}

void AdsManager::BannerAdLoadedEvent() {
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    // Banners may have been switched off or bought away while this one was loading.
    m_bannerLoaded = !BannersAreOff();
    if (!m_bannerLoaded) DestroyBanner();
    StartBannerCountDownTimer();
}

void AdsManager::BannerDisplayedSuccess() {
    m_bannerLoadingOrShowing = false;
    StopBannerCountDownTimer();
    LoadBanner();
}

void AdsManager::FailedLoadCrossPromoBanner() {
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

void AdsManager::FailedLoadBanner() {
    // Otherwise the LoadBanner at the end of the wait would return early.
    m_bannerLoadingOrShowing = false;
    m_bannerWaitRoutine.Stop();
    m_bannerWaitRoutine = RunDetached(WaitLoadBanner());
}

engine::Routine AdsManager::WaitLoadBanner() {
    // The wait doubles with each attempt, 5, 10, then 20 seconds, until a loaded banner resets it
    // to 5. It also holds on while a network ad is on the screen.
    co_await engine::Seconds(m_adReloadTime);
    while (m_adStarted) co_await engine::NextFrame();
    m_firstTimeBannerInit = false;
    m_adReloadTime *= 2;
    LoadBanner();
}

void AdsManager::StartBannerCountDownTimer() {
    StopBannerCountDownTimer();
    // Runs on this component, unlike the reload wait, which goes through RunDetached.
    m_bannerCountDownTimerRoutine = Run(BannerCountDownTimer());
}

engine::Routine AdsManager::BannerCountDownTimer() {
    const auto settings = Vexlin::GetGameSettings();
    const int64_t period = settings && settings->adSettings ? settings->adSettings->bannerCountUpTime : 0;
    // Without a positive period there is no countdown, and the banner is not checked against
    // cross-promotions. A period of 30000 ms waits 30 seconds.
    if (period <= 0) co_return;
    co_await engine::Seconds(static_cast<float>(period) / 1000);
    // Set before the call below, whose LoadBanner consumes it.
    m_forceCheckForCrossPromoCounter = true;
    BannerDisplayedSuccess();
}

} // namespace VXAds
