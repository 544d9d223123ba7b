#pragma once

#include <memory>
#include <vector>

#include "core/facade/ads_access.h"
#include "engine/scene/component.h"
#include "services/ads/ads_check_can_show.h"
#include "services/ads/ads_provider_base.h"

namespace VXAds {

/// What the ads manager asks of the cross-promotion display, whose ads can take the place of the network's.
class ICrossPromotion {
public:
    virtual ~ICrossPromotion() = default;
    virtual bool CanShowCrossPromotionInterstitial() = 0;
    virtual bool IsCrossPromotionCoolingDown() = 0;
    virtual void ShowCrossPromotionInterstitial(engine::Action onFinish, const std::string& analitycsLocation) = 0;
    virtual void OtherInsterstitialShown() = 0;
    virtual bool CanShowCrossPromotionBanner() = 0;
    virtual void ShowCrossPromotionBanner(engine::Action callback, engine::Action failCallback) = 0;
    virtual void BannerDestroy() = 0;
};

/// The one gate to advertising. Its interstitials, videos and banners each have a source file of their own.
class AdsManager : public engine::Component {
public:
    using VideoResult = VXAds::VideoResult;
    using BannerPosition = VXAds::BannerPosition;
    using VideoCallback = std::function<void(VideoResult)>;

    /// Seconds that a video which closed without its reward waits for a late one.
    static constexpr float REWARD_FAILED_WAIT = 2;
    static constexpr float AD_RELOAD_WAIT_TIME = 5;
    static constexpr int ERROR_CODE_NO_INTERNET = platform::AdMediation::ERROR_NO_INTERNET;
    /// How the settings name the ad-mediation provider, in any letter case.
    static constexpr std::string_view MEDIATION_NAME = "mediation";

    void Initialise();
    /// Both outlive the manager.
    void SetCrossPromotionDisplay(ICrossPromotion* display) { m_crossPromotionCheckCanShow = display; }
    void SetGDPRManager(const IConsent* gdprManager) { m_adsCheckCanShow.SetGDPRManager(gdprManager); }
    void DoOnApplicationPause(bool isPaused);
    void SetConsent(bool consented);

    AdsProviderBase& GetInterstitialAdsProvider() const { return *m_interstitialAdsProvider; }
    AdsProviderBase& GetRewardsAdsProvider() const { return *m_rewardAdsProvider; }
    AdsProviderBase& GetBannerAdsProvider() const { return *m_bannerAdsProvider; }
    AdsProviderBase& GetPlayableAdsProvider() const { return *m_playableAdsProvider; }

    /// Whether one of the network's ads is on the screen.
    bool AdStarted() const { return m_adStarted; }
    void OnAdStarted() { m_adStarted = true; }
    void OnAdFinished() { m_adStarted = false; }

    // No ads: bought, or free for a time. Neither affects reward videos. Times are ms, moments since the epoch.
    bool GetAdsEnabled() const { return m_adsEnabled; }
    void SetAdsEnabled(bool enabled);
    void OnPurchasedNoAds() { ConfigureAdsEnabled(); }
    void GiveFreeNoAdsTime(int64_t timeToAdd);
    void SetFreeNoAdsTime(int64_t time) { m_freeNoAdsEndTime = time; }
    int64_t GetFreeNoAdsTime() const { return m_freeNoAdsEndTime; }
    bool DoesUserHaveFreeAdTime();

    /// `onFinish` runs once: when the ad is over, or at once when none may show.
    void TryToShowInterstitial(const std::string& location, engine::Action onFinish = {});
    bool CanShowIntersitial(const std::string& location);
    void LoadInterstitial() const { m_interstitialAdsProvider->LoadInterstitial(); }
    bool IsInterstitialReady() const { return m_interstitialAdsProvider->IsInterstitialReady(); }

    bool CanShowUserRequestedAd(const std::string& location) const;
    /// `onFinish` gets one result, unless another request replaces it first.
    void ShowUserRequestedAd(const std::string& location, VideoCallback onFinish);
    bool CanShowPlayableAd(const std::string& location) const;
    void ShowPlayableAd(VideoCallback onFinish, const std::string& location);

    void EnableBannerAds(bool enabled);
    bool AreBannerAdsEnabled() const { return m_bannerAdsEnabled; }
    /// Takes effect at the next load.
    void SetBannerPosition(BannerPosition pos) const { m_bannerAdsProvider->SetBannerPosition(pos); }
    void DestroyBanner();
    void StartBannerCountDownTimer();
    void StopBannerCountDownTimer() const { m_bannerCountDownTimerRoutine.Stop(); }

private:
    void OnStart() override { ConfigureAdsEnabled(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitProviders();
    std::shared_ptr<AdsProviderBase> ClasifyPlacementProvider(std::string name);
    void ConfigureAdsEnabled();
    /// Runs it on the routine runner, so that it goes on while this component is switched off.
    engine::RoutineHandle RunDetached(engine::Routine routine);
    /// Runs one of the game's callbacks; what it throws is logged and goes no further.
    static void Guard(const engine::Action& call);
    static void Report(const char* event, const std::string& location);

    void ListenToInterstitials();
    bool RulesAllowInterstitial(const std::string& location);
    bool StartInterstitial(const std::string& location, const engine::Action& onFinish);
    void CallInterstitialCallback();
    void InterstitialShowFailEvent(const std::string& error);
    void InterstitialAdClosedEvent();
    engine::Routine WaitLoadInterstitial();

    void ListenToVideos();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void FinishRewardedVideo();
    engine::Routine WaitRewardAdSkipped();
    void PlayableVideoAdClosedEvent();
    void FailVideo(const char* event, const std::string& location, VideoCallback& callback, int errorCode,
                   const std::string& error);

    void ListenToBanners();
    bool BannersAreOff();
    void LoadBanner();
    void BannerAdLoadedEvent();
    void BannerDisplayedSuccess();
    void FailedLoadCrossPromoBanner();
    void FailedLoadBanner();
    engine::Routine WaitLoadBanner();
    engine::Routine BannerCountDownTimer();

    std::shared_ptr<AdsProviderBase> m_interstitialAdsProvider;
    std::shared_ptr<AdsProviderBase> m_rewardAdsProvider;
    std::shared_ptr<AdsProviderBase> m_bannerAdsProvider;
    std::shared_ptr<AdsProviderBase> m_playableAdsProvider;
    /// Each distinct provider once.
    std::vector<AdsProviderBase*> m_allProviders;
    std::shared_ptr<AdsProviderBase> m_mediationProvider;
    AdsCheckCanShow m_adsCheckCanShow;
    ICrossPromotion* m_crossPromotionCheckCanShow = nullptr;
    std::vector<engine::RoutineHandle> m_detachedRoutines;
    bool m_adStarted = false;
    bool m_adsEnabled = true;
    int64_t m_freeNoAdsEndTime = 0;

    /// While this is set, no other interstitial starts.
    engine::Action m_interstitialCallback;
    std::string m_currentInterstitialLocation;
    engine::RoutineHandle m_interstitialReloadWait;

    VideoCallback m_userRequestedVideoCallback;
    std::string m_currentAdRewardLocation;
    // The reward and the close come in either order; these note whichever was first.
    bool m_rewardAdRewarded = false;
    bool m_rewardAdClosed = false;
    engine::RoutineHandle m_skippedWaitRoutine;

    VideoCallback m_playableAdVideoCallback;
    std::string m_currentPlayableAdLocation;
    bool m_playableAdRewarded = false;

    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_bannerLoaded = false;
    /// The first load is held back, to keep it out of the start-up.
    bool m_firstTimeBannerInit = true;
    /// The next decision only asks whether a cross-promotion should replace the banner that is showing.
    bool m_forceCheckForCrossPromoCounter = false;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    engine::RoutineHandle m_bannerWaitRoutine;
    engine::RoutineHandle m_bannerCountDownTimerRoutine;
};

} // namespace VXAds
