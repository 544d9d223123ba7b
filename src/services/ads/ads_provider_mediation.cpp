/*
 * Passes the manager's calls to the mediation SDK and turns the SDK's queued events into the
 * static events of `AdsProviderBase`. `Init` attaches an `EventRelay` to the parent object, which
 * takes the queue on the frame and gives the events to `Relay`. `Relay` drops them while the
 * provider is not listening, and otherwise sorts them by ad unit and deal flag into a method that
 * maps event types to raises. The game's handlers therefore run within the frame and not inside an
 * SDK call.
 */
#include "services/ads/ads_provider_mediation.h"

#include "core/utils/vendor_id.h"
#include "engine/scene/object.h"
#include "platform/platform.h"

namespace VXAds {

using Type = platform::AdMediation::Event::Type;

/// Brings the SDK's events onto the game's frame.
class AdsProviderMediation::EventRelay : public engine::Component {
public:
    explicit EventRelay(AdsProviderMediation& provider) : m_provider(provider) {}

private:
    void OnFrame() override {
        // The component belongs to the parent object and may outlive the provider; the reference
        // is then empty.
        if (!m_provider) return;
        // Taken even while the provider is not listening, so that events from that time are
        // dropped and do not pile up for later.
        for (const Sdk::Event& event : m_provider->m_sdk.TakeEvents()) m_provider->Relay(event);
    }

    engine::Ref<AdsProviderMediation> m_provider;
};

void AdsProviderMediation::Init(engine::Object& parentObject) {
    m_sdk.SetUserId(VXCore::VendorID::get());
    parentObject.Add<EventRelay>(*this);
    std::vector<Unit> units;
    if (m_dealInterstitials) units.push_back(Unit::INTERSTITIAL);
    if (m_dealRewards) units.push_back(Unit::REWARDED_VIDEO);
    if (m_dealBanners) units.push_back(Unit::BANNER);
    // Last, so that the user id is set and the relay is in place when the SDK begins. Playable ads
    // have no unit here.
    m_sdk.Start(platform::Get().m_config.m_mediationKey, units);
}

void AdsProviderMediation::LoadInterstitial() {
    // With an ad in stock no load starts, so a caller must not count on a ready event after this
    // call.
    if (!IsInterstitialReady()) m_sdk.LoadInterstitial();
}

void AdsProviderMediation::ShowInterstitial(const std::string& location) {
    IsInterstitialReady() ? m_sdk.Show(Unit::INTERSTITIAL, location) : m_sdk.LoadInterstitial();
}

bool AdsProviderMediation::IsInterstitialPlacementCapped(const std::string& location) const {
    return m_sdk.IsPlacementCapped(Unit::INTERSTITIAL, location);
}

bool AdsProviderMediation::IsRewardedVideoAvailable(const std::string& location) const {
    // An empty location names no placement, so the cap is not asked and readiness alone decides.
    if (!location.empty() && m_sdk.IsPlacementCapped(Unit::REWARDED_VIDEO, location)) return false;
    return m_sdk.IsReady(Unit::REWARDED_VIDEO);
}

void AdsProviderMediation::Relay(const Sdk::Event& event) const {
    if (!m_listening) return;
    if (event.m_unit == Unit::INTERSTITIAL && m_dealInterstitials) RelayInterstitial(event);
    if (event.m_unit == Unit::BANNER && m_dealBanners) RelayBanner(event);
    if (event.m_unit == Unit::REWARDED_VIDEO && m_dealRewards) RelayRewardedVideo(event);
}

void AdsProviderMediation::RelayInterstitial(const Sdk::Event& event) {
    switch (event.m_type) {
        case Type::LOADED: return OnInterstitialAdReadyEvent.Raise();
        case Type::LOAD_FAILED: return OnInterstitialAdLoadFailedEvent.Raise(event.m_description);
        case Type::SHOW_SUCCEEDED: return OnInterstitialAdShowSucceededEvent.Raise();
        case Type::SHOW_FAILED:
            // The event carries one text, so the code goes into it: code 7 with "No fill" becomes
            // "7 : No fill". Video failures keep the code apart, because `FailVideo` compares it.
            return OnInterstitialAdShowFailedEvent.Raise(std::to_string(event.m_errorCode) + " : " +
                                                         event.m_description);
        case Type::CLICKED: return OnInterstitialAdClickedEvent.Raise();
        case Type::OPENED: return OnInterstitialAdOpenedEvent.Raise();
        case Type::CLOSED: return OnInterstitialAdClosedEvent.Raise("");
        default: return;
    }
}

void AdsProviderMediation::RelayBanner(const Sdk::Event& event) {
    switch (event.m_type) {
        case Type::LOADED: return OnBannerAdLoadedEvent.Raise();
        case Type::LOAD_FAILED: return OnBannerAdLoadFailedEvent.Raise(event.m_description);
        case Type::CLICKED: return OnBannerAdClickedEvent.Raise();
        case Type::OPENED: return OnBannerAdScreenPresentedEvent.Raise();
        case Type::CLOSED: return OnBannerAdScreenDismissedEvent.Raise();
        case Type::LEFT_APPLICATION: return OnBannerAdLeftApplicationEvent.Raise();
        default: return;
    }
}

void AdsProviderMediation::RelayRewardedVideo(const Sdk::Event& event) {
    // A local: handlers get a reference that holds only during the raise, and must copy what they
    // keep.
    const AdPlacement placement{event.m_placementName, event.m_rewardName, event.m_rewardAmount};
    switch (event.m_type) {
        case Type::OPENED: return OnRewardedVideoAdOpenedEvent.Raise();
        case Type::CLOSED: return OnRewardedVideoAdClosedEvent.Raise();
        case Type::AVAILABILITY_CHANGED: return OnRewardedVideoAvailabilityChangedEvent.Raise(event.m_available);
        case Type::STARTED: return OnRewardedVideoAdStartedEvent.Raise();
        case Type::ENDED: return OnRewardedVideoAdEndedEvent.Raise();
        case Type::REWARDED: return OnRewardedVideoAdRewardedEvent.Raise(placement);
        case Type::SHOW_FAILED: return OnRewardedVideoAdShowFailedEvent.Raise(event.m_errorCode, event.m_description);
        case Type::CLICKED: return OnRewardedVideoAdClickedEvent.Raise(placement);
        default: return;
    }
}

} // namespace VXAds
