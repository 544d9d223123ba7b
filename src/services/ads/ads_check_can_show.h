#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/per_run.h"
#include "engine/scene/ref.h"

namespace VXAds {

/// What the showing rules ask of the consent manager.
class IConsent {
public:
    virtual ~IConsent() = default;
    /// The consent question applies to the player, who was asked and said no.
    virtual bool HasRefusedConsent() const = 0;
};

/// When an interstitial may show: not too soon after the start, a reward video or another interstitial.
class AdsCheckCanShow : public engine::Tracked {
public:
    AdsCheckCanShow();

    /// `gdprManager` outlives the rules.
    void SetGDPRManager(const IConsent* gdprManager) { m_gdprManager = gdprManager; }

    bool CanShowAnyInterstitial() const;
    /// In ms; stretched for a player who was asked for consent and refused it.
    int64_t GetInterstitialGlobalCoolDown() const;
    /// A location that the settings do not list never shows one.
    bool CanShowInterstitialAtLocation(const std::string& location) const;

    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

private:
    // Moments, in ms since the Unix epoch; 0 when there was none in this run.
    static inline engine::PerRun<int64_t> m_timeSinceLastRewardAd;
    static inline engine::PerRun<int64_t> m_timeSinceLastInterstitial;
    static inline engine::PerRun<std::map<std::string, int64_t>> m_timeSinceLastInterstitialAtLocation;

    const IConsent* m_gdprManager = nullptr;
};

} // namespace VXAds
