/*
 * Runs rewarded and playable videos from the request to the caller's `VideoCallback`.
 * `ListenToVideos` ties the provider's static events to the handlers; a show method then stores
 * location and callback, resets the reward flags and asks the provider. A rewarded video ends once
 * both its closing and its reward have come, in either order, or when the wait after the closing
 * runs out. A playable video is settled at its closing, from the reward seen so far. Failures of
 * both kinds go through `FailVideo`.
 */
#include <utility>

#include "core/events/ad_events.h"
#include "core/events/analytics_names.h"
#include "core/facade/keystone.h"
#include "services/ads/ads_manager.h"

namespace VXAds {

using namespace VXAnalytics;

void AdsManager::ListenToVideos() {
    using Provider = AdsProviderBase;
    Provider::OnRewardedVideoAvailabilityChangedEvent.Subscribe(*this, AdEvents::SendRewardAdAvailabilityEvent);
    Provider::OnRewardedVideoAdOpenedEvent.Subscribe(*this, &AdsManager::OnAdStarted);
    Provider::OnRewardedVideoAdRewardedEvent.Subscribe(*this,
                                                       [this](const AdPlacement&) { RewardedVideoAdRewardedEvent(); });
    Provider::OnRewardedVideoAdClosedEvent.Subscribe(*this, &AdsManager::RewardedVideoAdClosedEvent);
    Provider::OnRewardedVideoAdShowFailedEvent.Subscribe(*this, [this](int code, const std::string& error) {
        FailVideo(Events::AD_REWARD_FAILED, m_currentAdRewardLocation, m_userRequestedVideoCallback, code, error);
    });

    Provider::OnPlayableVideoAdStartedEvent.Subscribe(*this, &AdsManager::OnAdStarted);
    Provider::OnPlayableVideoAdRewardedEvent.Subscribe(*this, [this](const AdPlacement&) {
        Report(Events::AD_PLAYABLE_REWARDED, m_currentPlayableAdLocation);
        // Only noted here; the callback waits for the closing, which reads the flag.
        m_playableAdRewarded = true;
    });
    Provider::OnPlayableVideoAdClosedEvent.Subscribe(*this, &AdsManager::PlayableVideoAdClosedEvent);
    Provider::OnPlayableVideoAdShowFailedEvent.Subscribe(*this, [this](int code, const std::string& error) {
        FailVideo(Events::AD_PLAYABLE_FAILED, m_currentPlayableAdLocation, m_playableAdVideoCallback, code, error);
    });
}

bool AdsManager::CanShowUserRequestedAd(const std::string& location) const {
    return m_rewardAdsProvider->IsRewardedVideoAvailable(location);
}

void AdsManager::ShowUserRequestedAd(const std::string& location, VideoCallback onFinish) {
    m_currentAdRewardLocation = location;
    Report(Events::AD_REWARD_DISPLAYED, location);
    // A reward that came too late for the last video must not pay for this one.
    m_skippedWaitRoutine.Stop();
    m_rewardAdClosed = m_rewardAdRewarded = false;
    OnAdStarted();
    // In place before the show call, since the base provider raises its failure inside
    // `ShowRewardedVideo` and `FailVideo` then calls this member.
    m_userRequestedVideoCallback = std::move(onFinish);
    AdEvents::SendAdStartedShowEvent();
    m_rewardAdsProvider->ShowRewardedVideo(location);
}

void AdsManager::RewardedVideoAdRewardedEvent() {
    Report(Events::AD_REWARD_REWARDED, m_currentAdRewardLocation);
    m_rewardAdRewarded = true;
    if (m_rewardAdClosed) FinishRewardedVideo();
}

void AdsManager::RewardedVideoAdClosedEvent() {
    Report(Events::AD_REWARD_CLOSED, m_currentAdRewardLocation);
    if (m_rewardAdRewarded) return FinishRewardedVideo();
    m_rewardAdClosed = true;
    // The reward may still be on its way. If it comes during the wait, `FinishRewardedVideo`
    // clears `m_rewardAdClosed` and the routine ends without a result; if not, the video counts as
    // skipped.
    m_skippedWaitRoutine = RunDetached(WaitRewardAdSkipped());
}

void AdsManager::FinishRewardedVideo() {
    m_rewardAdClosed = m_rewardAdRewarded = false;
    Guard([this] { engine::CallOnce(m_userRequestedVideoCallback, VideoResult::Finished); });
    AdEvents::SendRewardAdShownEvent(m_currentAdRewardLocation);
    AdEvents::SendAdShownEvent(m_currentAdRewardLocation);
    OnAdFinished();
}

engine::Routine AdsManager::WaitRewardAdSkipped() {
    co_await engine::Seconds(REWARD_FAILED_WAIT);
    // Reads and clears in one step. False means the reward arrived meanwhile and the callback has
    // had `Finished`; true means there was no reward, and a later one finds the flag down and pays
    // nothing.
    if (!std::exchange(m_rewardAdClosed, false)) co_return;
    Guard([this] { engine::CallOnce(m_userRequestedVideoCallback, VideoResult::Skipped); });
    OnAdFinished();
    AdEvents::SendRewardAdSkipped(m_currentAdRewardLocation);
    AdEvents::SendAdShownEvent(m_currentAdRewardLocation);
    Report(Events::AD_REWARD_SKIPPED, m_currentAdRewardLocation);
}

bool AdsManager::CanShowPlayableAd(const std::string& location) const {
    return m_playableAdsProvider->IsPlayableVideoAvailable(location);
}

void AdsManager::ShowPlayableAd(VideoCallback onFinish, const std::string& location) {
    m_currentPlayableAdLocation = location;
    Report(Events::AD_PLAYABLE_DISPLAYED, location);
    m_playableAdRewarded = false;
    OnAdStarted();
    m_playableAdVideoCallback = std::move(onFinish);
    AdEvents::SendAdStartedShowEvent();
    m_playableAdsProvider->ShowPlayableVideo(location);
}

void AdsManager::PlayableVideoAdClosedEvent() {
    OnAdFinished();
    Report(Events::AD_PLAYABLE_CLOSED, m_currentPlayableAdLocation);
    // No reward before the closing gives `Failed`, not `Skipped`, and there is no wait for a late
    // one. The exchange clears the flag for the next video.
    const VideoResult result = std::exchange(m_playableAdRewarded, false) ? VideoResult::Finished : VideoResult::Failed;
    Guard([&] { engine::CallOnce(m_playableAdVideoCallback, result); });
    AdEvents::SendPlayableAdShownEvent();
    AdEvents::SendAdShownEvent(m_currentPlayableAdLocation);
}

// `callback` is a reference to the member, so that `CallOnce` works on the stored callback and not
// on a copy.
void AdsManager::FailVideo(const char* event, const std::string& location, VideoCallback& callback, int errorCode,
                           const std::string& error) {
    // Code and text are joined without a separator: code 0 with "No fill" is sent as "0No fill".
    VXCore::Keystone::Instance().Analytics().SendEvent(
        event, {{Params::LOCATION, location}, {Params::MESSAGE, std::to_string(errorCode) + error}});
    const VideoResult result =
        errorCode == ERROR_CODE_NO_INTERNET ? VideoResult::FailedNoInternet : VideoResult::Failed;
    Guard([&] { engine::CallOnce(callback, result); });
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

} // namespace VXAds
