/*
 * Sets up the ad providers and keeps the state that interstitials, videos and banners share.
 * Initialise chooses a provider for each kind of ad, then subscribes to provider and market
 * events. Buying "no ads" or receiving free time changes that state and leads to LoadBanner or
 * DestroyBanner. Routines that must outlast a disabled component go through RunDetached and are
 * stopped in OnDestroy.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <cctype>

#include "core/behaviour/routine_runner.h"
#include "core/events/analytics_names.h"
#include "core/events/market_events.h"
#include "core/facade/keystone.h"
#include "core/utils/time_utils.h"
#include "platform/log.h"
#include "services/ads/ads_provider_mediation.h"
#include "settings/game_settings.h"

namespace VXAds {

using VXCore::Keystone;
using VXCore::TimeUtils::GetEpochTimeMills;

void AdsManager::Initialise() {
    // Comes first, because the banner methods use their provider without a null check.
    InitProviders();
    ListenToInterstitials();
    ListenToBanners();
    ListenToVideos();
    using VXMarket::MarketEvents;
    for (auto* event :
         {&MarketEvents::ProductsFetched, &MarketEvents::InventoryFetched, &MarketEvents::ProductPurchased}) {
        event->Subscribe(*this, [this] {
            // Has to precede LoadBanner, which reads the flag that this sets.
            ConfigureAdsEnabled();
            LoadBanner();
        });
    }
}

void AdsManager::InitProviders() {
    const auto settings = Keystone::Instance().GameSettings().GetGameSettings();
    const auto names = settings ? settings->adsPlacementProvider : nullptr;
    const std::string mediation(MEDIATION_NAME);
    m_interstitialAdsProvider = ClasifyPlacementProvider(names ? names->interstitial : mediation);
    m_bannerAdsProvider = ClasifyPlacementProvider(names ? names->banner : mediation);
    m_rewardAdsProvider = ClasifyPlacementProvider(names ? names->reward : mediation);
    // Without placement settings the other three kinds use mediation, but "none" gives playable
    // ads the plain base provider.
    m_playableAdsProvider = ClasifyPlacementProvider(names ? names->playable : "none");
    m_interstitialAdsProvider->SetDealInterstial(true);
    m_bannerAdsProvider->SetDealBanners(true);
    m_rewardAdsProvider->SetDealRewards(true);
    m_playableAdsProvider->SetDealPlayable(true);

    // Kinds that use mediation share one object. It collects all its roles above before Init, and
    // the count check keeps it from being initialised twice.
    for (const auto& provider :
         {m_interstitialAdsProvider, m_rewardAdsProvider, m_bannerAdsProvider, m_playableAdsProvider}) {
        if (!std::ranges::count(m_allProviders, provider.get())) m_allProviders.push_back(provider.get());
    }
    for (AdsProviderBase* provider : m_allProviders) provider->Init(Owner());
}

std::shared_ptr<AdsProviderBase> AdsManager::ClasifyPlacementProvider(std::string name) {
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name != MEDIATION_NAME) return std::make_shared<AdsProviderBase>();
    if (!m_mediationProvider) m_mediationProvider = std::make_shared<AdsProviderMediation>();
    return m_mediationProvider;
}

void AdsManager::OnEnable() {
    for (AdsProviderBase* provider : m_allProviders) provider->OnManagerEnabled();
}

void AdsManager::OnDisable() {
    for (AdsProviderBase* provider : m_allProviders) provider->OnManagerDisabled();
}

void AdsManager::OnDestroy() {
    // These routines live on another object's runner, so they would otherwise go on after the
    // manager is gone.
    for (const engine::RoutineHandle& routine : m_detachedRoutines) routine.Stop();
}

void AdsManager::DoOnApplicationPause(bool isPaused) {
    for (AdsProviderBase* provider : m_allProviders) provider->OnAppPaused(isPaused);
}

void AdsManager::SetConsent(bool consented) {
    Guard([&] {
        for (AdsProviderBase* provider : m_allProviders) provider->SetConsent(consented);
    });
}

void AdsManager::ConfigureAdsEnabled() {
    SetAdsEnabled(!Keystone::Instance().Market().HasPurchasedNoAds());
}

void AdsManager::SetAdsEnabled(bool enabled) {
    m_adsEnabled = enabled;
    if (!enabled) DestroyBanner();
}

void AdsManager::GiveFreeNoAdsTime(int64_t timeToAdd) {
    // Adds to time that is left, or else starts from now. At 1000, adding 500 gives 1500 if the
    // old end was 0, and 1700 if it was 1200.
    m_freeNoAdsEndTime = std::max(m_freeNoAdsEndTime, GetEpochTimeMills()) + timeToAdd;
    LoadBanner();
}

bool AdsManager::DoesUserHaveFreeAdTime() {
    if (m_freeNoAdsEndTime <= 0) return false;
    if (GetEpochTimeMills() <= m_freeNoAdsEndTime) return true;
    // Cleared before LoadBanner, which asks this method again by way of BannersAreOff; the zero
    // makes that inner call return at once instead of recursing.
    m_freeNoAdsEndTime = 0;
    LoadBanner();
    return false;
}

engine::RoutineHandle AdsManager::RunDetached(engine::Routine routine) {
    auto* runner = VXCore::RoutineRunner::Instance();
    // With no runner the routine never starts and the handle is empty.
    if (!runner) return {};
    // Drops finished handles, so the list does not grow with every wait.
    std::erase_if(m_detachedRoutines, [](const auto& handle) { return !handle.IsRunning(); });
    const engine::RoutineHandle handle = runner->Run(std::move(routine));
    return m_detachedRoutines.emplace_back(handle);
}

void AdsManager::Guard(const engine::Action& call) {
    try {
        call();
    } catch (const std::exception& error) {
        platform::LogWarning("an ad callback failed: {}", error.what());
    }
}

void AdsManager::Report(const char* event, const std::string& location) {
    Keystone::Instance().Analytics().SendEvent(event, VXAnalytics::Params::LOCATION, location);
}

} // namespace VXAds
