/*
 * Passes the game's ad requests on to the ads manager and settles what happens without one:
 * questions are answered with false and banner switches are ignored.
 */
#include "core/facade/ads_access.h"

#include "services/ads/ads_manager.h"

namespace VXCore {

bool AdsAccess::CanShowInterstitialAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowIntersitial(location);
}

void AdsAccess::ShowInterstitialAd(const std::string& location, engine::Action interstitalFinished) const {
    // With no manager the callback still runs, so a caller that waits for the ad to finish can go
    // on.
    if (!m_adsManager) return engine::CallOnce(interstitalFinished);
    m_adsManager->TryToShowInterstitial(location, std::move(interstitalFinished));
}

bool AdsAccess::CanShowRewardAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowUserRequestedAd(location);
}

// Without a manager the request is dropped and no result arrives; CanShowRewardAd is false then.
void AdsAccess::ShowRewardAd(const std::string& location,
                             std::function<void(VXAds::VideoResult)> rewardAdFinished) const {
    if (m_adsManager) m_adsManager->ShowUserRequestedAd(location, std::move(rewardAdFinished));
}

void AdsAccess::SetBannerAdsEnabled(bool enabled) const {
    if (m_adsManager) m_adsManager->EnableBannerAds(enabled);
}

bool AdsAccess::IsAdShowing() const {
    return m_adsManager && m_adsManager->AdStarted();
}

} // namespace VXCore
