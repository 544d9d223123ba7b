/*
 * Decides whether an interstitial may show, from the ad settings, the time since the start and the
 * moments of earlier ads. Ad events record those moments through the Update methods, and HasPassed
 * compares them with the cooldowns. CanShowInterstitialAtLocation adds a location's own rules to
 * those of CanShowAnyInterstitial.
 */
#include "services/ads/ads_check_can_show.h"

#include <algorithm>

#include "core/events/ad_events.h"
#include "core/facade/keystone.h"
#include "core/stats/use_stats_manager.h"
#include "core/utils/time_utils.h"
#include "engine/scene/time.h"
#include "settings/game_settings.h"

namespace VXAds {
namespace {

using VXCore::Keystone;
using VXCore::TimeUtils::GetEpochTimeMills;

// Null when the settings or their ad section are absent; the rules then allow no interstitial.
std::shared_ptr<VXGameSettings::AdSettings> CurrentAdSettings() {
    const auto settings = Keystone::Instance().GameSettings().GetGameSettings();
    return settings ? VXGameSettings::GameSettingsExtensions::GetAdSettings(*settings) : nullptr;
}

// Strictly longer: with a cooldown of 30000 and an ad at 100000, it is false at 130000 and true at
// 130001.
bool HasPassed(int64_t cooldown, int64_t since) {
    return cooldown < GetEpochTimeMills() - since;
}

} // namespace

AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents::RewardAdShown.Subscribe(*this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Subscribe(*this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    // A cross-promotion counts as an interstitial, so it starts the same cooldowns.
    AdEvents::CrossPromotionAdShown.Subscribe(*this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

bool AdsCheckCanShow::CanShowAnyInterstitial() const {
    const auto ads = CurrentAdSettings();
    if (!ads) return false;
    const auto sinceStart = static_cast<int64_t>(static_cast<float>(engine::Time().m_real) * 1000);
    const VXCore::UseStatsManager* stats = Keystone::Instance().Core().GetUseStats();
    // Without statistics the run counts as a first boot, and both start delays apply.
    const bool firstBoot = !stats || stats->GetNumberOfBoots() < 2;
    return ads->interstitialStartDelay < sinceStart &&
           (!firstBoot || ads->firstTimeInterstitialStartDelay < sinceStart) &&
           HasPassed(ads->rewardAdInterstitialCooldown, *m_timeSinceLastRewardAd) &&
           HasPassed(GetInterstitialGlobalCoolDown(), *m_timeSinceLastInterstitial);
}

int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() const {
    const auto ads = CurrentAdSettings();
    if (!ads) return 0;
    // CurrentAdSettings found something, so the settings behind it exist here.
    const auto gdpr = Keystone::Instance().GameSettings().GetGameSettings()->gdpr;
    const bool refused = m_gdprManager && m_gdprManager->HasRefusedConsent();
    if (!gdpr || !gdpr->enabled || !refused) return ads->interstitialGlobalCoolDown;

    // Just under the int64_t limit of about 9.22e18, as converting a larger double is undefined. A
    // cooldown of 60000 with a multiplier of 1.5 gives 90000.
    constexpr double LONGEST = 9e18;
    const double stretched =
        static_cast<double>(ads->interstitialGlobalCoolDown) * gdpr->interstitialGlobalCoolDownNoConsentMultiplier;
    return static_cast<int64_t>(std::clamp(stretched, -LONGEST, LONGEST));
}

bool AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location) const {
    const auto ads = CurrentAdSettings();
    if (!ads || !CanShowAnyInterstitial()) return false;
    const auto& entries = ads->interstitialLocationSettings;
    // If a location is listed twice, the first entry counts.
    const auto entry = std::ranges::find(entries, location, &VXGameSettings::InterstitialLocation::location);
    if (entry == entries.end() || !entry->canShow) return false;
    const auto last = m_timeSinceLastInterstitialAtLocation->find(location);
    // A location with no interstitial yet in this run has no cooldown to wait for.
    return last == m_timeSinceLastInterstitialAtLocation->end() || HasPassed(entry->cooldown, last->second);
}

// One clock reading serves both the shared and the location's cooldown.
void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    (*m_timeSinceLastInterstitialAtLocation)[location] = *m_timeSinceLastInterstitial = GetEpochTimeMills();
}

void AdsCheckCanShow::UpdateLastRewardAdTime(const std::string& /*location*/) {
    *m_timeSinceLastRewardAd = GetEpochTimeMills();
}

} // namespace VXAds
