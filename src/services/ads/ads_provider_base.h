/*
 * Defines the contract between the ads manager and an ad network: virtual calls go down to the
 * provider, and results come back through static events. The events belong to the class and not to
 * an object, so a listener subscribes once and hears whichever provider raises them. The defaults
 * load nothing, and their show calls raise a failure event, which lets the manager finish a
 * request without a network. The deal flags tell a provider which kinds to serve.
 */
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "platform/sdks/ad_mediation.h"

namespace engine {
class Object;
}

namespace VXAds {

using BannerPosition = platform::AdMediation::BannerPosition;

/// The reward of an ad, as the network reports it.
struct AdPlacement {
    const std::string& getPlacementName() const { return placementName; }
    const std::string& getRewardName() const { return rewardName; }
    int getRewardAmount() const { return rewardAmount; }
    // Joins the fields for reading, for example "shop : coins : 50".
    std::string ToString() const { return placementName + " : " + rewardName + " : " + std::to_string(rewardAmount); }

    // The order of these three fields matters: `AdsProviderMediation` fills the struct by
    // position, and swapping the two strings would still compile.
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// What the ads manager needs of an ad network. On its own it is the provider with no network: it calls every ad
/// ready, and fails to show it.
class AdsProviderBase : public engine::Tracked {
public:
    virtual ~AdsProviderBase() = default;

    // The kinds of ad that this provider serves; set before `Init`.
    void SetDealInterstial(bool deals) { m_dealInterstitials = deals; }
    void SetDealRewards(bool deals) { m_dealRewards = deals; }
    void SetDealBanners(bool deals) { m_dealBanners = deals; }
    void SetDealPlayable(bool deals) { m_dealPlayable = deals; }

    virtual void Init(engine::Object& /*parentObject*/) {}
    virtual void OnManagerEnabled() {}
    virtual void OnManagerDisabled() {}
    virtual void LoadInterstitial() {}
    // True although nothing loads: the manager then goes on to the show call, whose failure event
    // releases the caller's callback.
    virtual bool IsInterstitialReady() const { return true; }
    virtual void ShowInterstitial(const std::string& /*location*/) {
        OnInterstitialAdShowFailedEvent.Raise(NO_NETWORK);
    }
    virtual bool IsInterstitialPlacementCapped(const std::string& /*location*/) const { return false; }
    virtual bool IsRewardedVideoAvailable(const std::string& /*location*/) const { return true; }
    virtual void ShowRewardedVideo(const std::string& /*location*/) {
        // Raised inside the call, so the caller must have stored its location and callback before
        // it.
        OnRewardedVideoAdShowFailedEvent.Raise(0, NO_NETWORK);
    }
    virtual bool IsPlayableVideoAvailable(const std::string& /*location*/) const { return true; }
    virtual void ShowPlayableVideo(const std::string& /*location*/) {
        // A provider that does not override this method, such as `AdsProviderMediation`, answers a
        // playable request with this failure.
        OnPlayableVideoAdShowFailedEvent.Raise(0, NO_NETWORK);
    }
    virtual void OnAppPaused(bool /*isPaused*/) {}
    virtual void LoadBanner() {}
    virtual void SetBannerPosition(BannerPosition /*pos*/) {}
    virtual void DestroyBanner() {}
    virtual void SetConsent(bool /*consented*/) {}

    // Every provider reports through the same events. A failure carries its text, a video's after its code.
    static inline engine::Event<> OnInterstitialAdReadyEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdLoadFailedEvent;
    static inline engine::Event<> OnInterstitialAdShowSucceededEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static inline engine::Event<> OnInterstitialAdClickedEvent;
    static inline engine::Event<> OnInterstitialAdOpenedEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdClosedEvent;

    static inline engine::Event<> OnBannerAdLoadedEvent;
    static inline engine::Event<const std::string&> OnBannerAdLoadFailedEvent;
    static inline engine::Event<> OnBannerAdClickedEvent;
    static inline engine::Event<> OnBannerAdScreenPresentedEvent;
    static inline engine::Event<> OnBannerAdScreenDismissedEvent;
    static inline engine::Event<> OnBannerAdLeftApplicationEvent;

    static inline engine::Event<> OnRewardedVideoAdOpenedEvent;
    // May come before or after the closing, so a listener has to take both orders.
    static inline engine::Event<const AdPlacement&> OnRewardedVideoAdRewardedEvent;
    static inline engine::Event<bool> OnRewardedVideoAvailabilityChangedEvent;
    static inline engine::Event<> OnRewardedVideoAdClosedEvent;
    static inline engine::Event<> OnRewardedVideoAdStartedEvent;
    static inline engine::Event<> OnRewardedVideoAdEndedEvent;
    static inline engine::Event<int, const std::string&> OnRewardedVideoAdShowFailedEvent;
    static inline engine::Event<const AdPlacement&> OnRewardedVideoAdClickedEvent;

    static inline engine::Event<> OnPlayableVideoAdStartedEvent;
    static inline engine::Event<> OnPlayableVideoAdClosedEvent;
    // Has to come before the closing event: the manager settles a playable video when it closes
    // and does not wait.
    static inline engine::Event<const AdPlacement&> OnPlayableVideoAdRewardedEvent;
    static inline engine::Event<const AdPlacement&> OnPlayableVideoAdClickedEvent;
    static inline engine::Event<int, const std::string&> OnPlayableVideoAdShowFailedEvent;

protected:
    // Off until set, so a provider that is given no kinds serves none. `AdsProviderMediation`
    // reads its flags at `Init` and again when it relays events.
    bool m_dealInterstitials = false;
    bool m_dealRewards = false;
    bool m_dealBanners = false;
    bool m_dealPlayable = false;

private:
    static constexpr const char* NO_NETWORK = "No ad network serves this kind of ad";
};

} // namespace VXAds
