#include "core/facade/ads_access.h"

namespace VXCore {

bool AdsAccess::CanShowInterstitialAd(const std::string&) const {
    return false;
}

void AdsAccess::ShowInterstitialAd(const std::string&, engine::Action interstitalFinished) const {
    engine::CallOnce(interstitalFinished);
}

bool AdsAccess::CanShowRewardAd(const std::string&) const {
    return false;
}

void AdsAccess::ShowRewardAd(const std::string&, std::function<void(VXAds::VideoResult)>) const {}

void AdsAccess::SetBannerAdsEnabled(bool) const {}

bool AdsAccess::IsAdShowing() const {
    return false;
}

} // namespace VXCore
