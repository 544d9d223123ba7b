#pragma once

#include <string>

#include "engine/scene/event.h"

namespace VXAds {

/// Whether ads are available, and the life of each one. A text payload is the ad's location.
struct AdEvents {
    static inline engine::Event<bool> RewardAdAvailability;
    static inline engine::Event<bool> InterstitialAdAvailability;

    /// Just before any ad of the ad network is shown.
    static inline engine::Event<> AdStartedShow;
    static inline engine::Event<> InterstitialAboutToShow;
    static inline engine::Event<> AdFailedShow;

    /// The video was closed and has earned its reward.
    static inline engine::Event<const std::string&> RewardAdShown;
    static inline engine::Event<const std::string&> RewardAdSkipped;
    static inline engine::Event<> PlayableAdShown;
    static inline engine::Event<const std::string&> InterstitialAdShown;
    static inline engine::Event<const std::string&> CrossPromotionAdShown;
    /// Any ad is over; follows the event of its kind.
    static inline engine::Event<const std::string&> AdShown;

    static void SendRewardAdAvailabilityEvent(bool available) { RewardAdAvailability.Raise(available); }
    static void SendInterstitialAdAvailabilityEvent(bool available) { InterstitialAdAvailability.Raise(available); }
    static void SendAdStartedShowEvent() { AdStartedShow.Raise(); }
    static void SendInterstitialAboutToShowEvent() { InterstitialAboutToShow.Raise(); }
    static void SendAdFailedShowEvent() { AdFailedShow.Raise(); }
    static void SendRewardAdShownEvent(const std::string& location) { RewardAdShown.Raise(location); }
    static void SendRewardAdSkipped(const std::string& location) { RewardAdSkipped.Raise(location); }
    static void SendPlayableAdShownEvent() { PlayableAdShown.Raise(); }
    static void SendInterstitialAdShownEvent(const std::string& location) { InterstitialAdShown.Raise(location); }
    static void SendCrossPromotionAdShownEvent(const std::string& location) { CrossPromotionAdShown.Raise(location); }
    static void SendAdShownEvent(const std::string& location) { AdShown.Raise(location); }
};

} // namespace VXAds
