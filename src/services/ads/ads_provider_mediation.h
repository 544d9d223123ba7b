/*
 * Puts the platform's mediation SDK object behind the provider interface, with the short calls
 * forwarded in place and playable ads left to the defaults of the base class.
 */
#pragma once

#include "platform/sdks/sdks.h"
#include "services/ads/ads_provider_base.h"

namespace VXAds {

/// Serves interstitials, reward videos and banners through the ad-mediation SDK.
class AdsProviderMediation : public AdsProviderBase {
public:
    void Init(engine::Object& parentObject) override;
    void OnManagerEnabled() override { m_listening = true; }
    void OnManagerDisabled() override { m_listening = false; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return m_sdk.IsReady(Unit::INTERSTITIAL); }
    void ShowInterstitial(const std::string& location) override;
    bool IsInterstitialPlacementCapped(const std::string& location) const override;
    bool IsRewardedVideoAvailable(const std::string& location) const override;
    void ShowRewardedVideo(const std::string& location) override { m_sdk.Show(Unit::REWARDED_VIDEO, location); }
    void OnAppPaused(bool isPaused) override { m_sdk.SetPaused(isPaused); }
    // Uses the position stored last, so a `SetBannerPosition` call takes effect at the next load
    // and does not move a banner already up.
    void LoadBanner() override { m_sdk.LoadBanner(m_bannerSize, m_bannerPosition); }
    void SetBannerPosition(BannerPosition pos) override { m_bannerPosition = pos; }
    void DestroyBanner() override { m_sdk.DestroyBanner(); }
    void SetConsent(bool consented) override { m_sdk.SetConsent(consented); }

private:
    using Sdk = platform::AdMediation;
    using Unit = Sdk::Unit;
    class EventRelay;

    void Relay(const Sdk::Event& event) const;
    static void RelayInterstitial(const Sdk::Event& event);
    static void RelayBanner(const Sdk::Event& event);
    static void RelayRewardedVideo(const Sdk::Event& event);

    // Read when the provider is built, so the SDKs must exist by then; the provider borrows the
    // object and does not own it.
    Sdk& m_sdk = *platform::GetSdks().m_ads;
    Sdk::BannerSize m_bannerSize = Sdk::BannerSize::STANDARD;
    BannerPosition m_bannerPosition = BannerPosition::BOTTOM;
    // On from the start: events pass without a first `OnManagerEnabled`.
    bool m_listening = true;
};

} // namespace VXAds
