#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"

namespace VXAds {
class AdsManager;
enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };
} // namespace VXAds

namespace VXCore {

/// With no ads manager there is never an ad to show.
struct AdsAccess {
    bool CanShowInterstitialAd(const std::string& location) const;
    /// `interstitalFinished` runs once: when the ad is over, or at once when none is shown.
    void ShowInterstitialAd(const std::string& location, engine::Action interstitalFinished = {}) const;
    bool CanShowRewardAd(const std::string& location) const;
    void ShowRewardAd(const std::string& location, std::function<void(VXAds::VideoResult)> rewardAdFinished) const;
    void SetBannerAdsEnabled(bool enabled) const;
    bool IsAdShowing() const;

    engine::Ref<VXAds::AdsManager> m_adsManager;
};

} // namespace VXCore
