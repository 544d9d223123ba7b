/*
 * Runs the ads manager inside a started game against an AdNetwork whose answers, reward delay and
 * capped placements the tests choose. Video results gather in m_results, and the helpers check on
 * the way that sound is muted during an ad and returns after it. Time passes either by playing
 * frames with Wait or by jumping with Skip, and the cooldown tests depend on the sum of both.
 */
#include "core/audio/audio_manager.h"
#include "core/facade/vexlin.h"
#include "services/ads/ads_manager.h"
#include "settings/game_settings.h"
#include "stand_ins/ad_network.h"
#include "support/game_test.h"

namespace {

using stand_ins::AdNetwork;
using testing::ElementsAre;
using VXAds::VideoResult;
using Answer = AdNetwork::Answer;

constexpr auto BEFORE = "before_results";
constexpr auto AFTER = "after_results";

class Ads : public GameTest {
protected:
    Ads() {
        Start();
        m_game->Until("PlayButton");
    }

    static VXAds::AdsManager& Manager() { return *VXCore::Keystone::Instance().Ads().m_adsManager; }
    static bool IsMuted() {
        return VXCore::Keystone::Instance().Audio().m_audioManager->GetChannel(0)->GetAudioMixerGroup()->Gain() == 0;
    }
    /// Moves both clocks without playing the frames between.
    static void Skip(double seconds) {
        // Free time without ads is set in the platform clock's epoch milliseconds, so moving the
        // engine's time alone would leave it running.
        engine::Time().m_real += seconds;
        platform::Get().m_clock.Shift(seconds);
    }

    void RequestVideo() {
        Manager().ShowUserRequestedAd("test", [this](VideoResult result) { m_results.push_back(result); });
        EXPECT_TRUE(IsMuted());
    }

    /// The results of the video just requested, once all is quiet again.
    std::vector<VideoResult> Results() {
        m_game->Wait(7);
        EXPECT_FALSE(IsMuted());
        EXPECT_FALSE(Manager().AdStarted());
        // Taking the list empties it, so a result from one request cannot be counted for the next.
        return std::exchange(m_results, {});
    }

    /// Whether one showed. Either way the game must go on once, with sound.
    bool OfferInterstitial(const char* location) {
        int finished = 0;
        Vexlin::ShowInterstitialAd(location, [&] { ++finished; });
        // No close button within three seconds counts as no ad. While one is open the callback
        // must wait, so the count is still 0 until the tap and exactly 1 afterwards.
        const bool shown = m_game->RunUntil([] { return drive::CanPress("AdCloseButton"); }, 3);
        if (shown) {
            EXPECT_TRUE(IsMuted());
            EXPECT_EQ(finished, 0);
            m_game->Tap("AdCloseButton");
        }
        m_game->Wait(0.5);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(IsMuted());
        return shown;
    }

    bool BannerShowsAfter(double seconds) {
        m_game->Wait(seconds);
        return drive::CanPress("AdBanner");
    }

    std::vector<VideoResult> m_results;
};

TEST_F(Ads, AVideoEndsInOneResultAndTheSoundComesBack) {
    // A reward 1.5 seconds late still counts and one 2.5 seconds late does not, so the manager's
    // patience ends somewhere between the two.
    const struct {
        float m_rewardDelay;
        bool m_skip;
        Answer m_answer;
        bool m_online;
        VideoResult m_result;
    } cases[] = {
        {0, false, Answer::FILL, true, VideoResult::Finished},
        {1.5f, false, Answer::FILL, true, VideoResult::Finished},
        {2.5f, false, Answer::FILL, true, VideoResult::Skipped},
        // The late reward of the case before must not pay for this one.
        {0, true, Answer::FILL, true, VideoResult::Skipped},
        {0, false, Answer::FAIL, true, VideoResult::Failed},
        {0, false, Answer::FILL, false, VideoResult::FailedNoInternet},
    };
    for (const auto& test : cases) {
        AdNetwork::Get().m_rewardDelay = test.m_rewardDelay;
        AdNetwork::Get().SetAnswer(test.m_answer);
        platform::Get().m_http.SetOnline(test.m_online);
        RequestVideo();
        if (test.m_skip) Tap("AdSkipButton");
        EXPECT_THAT(Results(), ElementsAre(test.m_result)) << "case " << &test - cases;
    }
}

TEST_F(Ads, EventsStillArriveAfterTheManagerWasSwitchedOffAndOn) {
    Manager().SetEnabled(false);
    Manager().SetEnabled(true);
    RequestVideo();
    // Exactly one result is expected: none would mean the events were lost by switching off, and
    // two that they were listened to twice.
    EXPECT_THAT(Results(), ElementsAre(VideoResult::Finished));
}

TEST_F(Ads, AKindWithNoNetworkFailsInsteadOfHanging) {
    Manager().ShowPlayableAd([this](VideoResult result) { m_results.push_back(result); }, "test");
    EXPECT_THAT(Results(), ElementsAre(VideoResult::Failed));
}

TEST_F(Ads, InterstitialsKeepToTheirRules) {
    EXPECT_FALSE(OfferInterstitial(BEFORE)) << "in the first three minutes";
    Skip(180);
    EXPECT_FALSE(OfferInterstitial("unlisted"));
    EXPECT_TRUE(OfferInterstitial(BEFORE));
    EXPECT_EQ(Vexlin::GetInt("interstitials_watched", 0), 1);
    Skip(110);
    EXPECT_FALSE(OfferInterstitial(AFTER)) << "within two minutes of another";
    // The 110 seconds, the 3.5 that the refused offer took and these 10 add up to more than two
    // minutes. The cooldown is over, so the refusal that follows comes from the capped placement.
    Skip(10);

    AdNetwork::Get().m_cappedPlacements = {AFTER};
    EXPECT_FALSE(OfferInterstitial(AFTER));
    // The old end of free time is set far in the past. Adding 10 seconds to that would give
    // nothing, so the refusal below shows that the gift runs from the present.
    Manager().SetFreeNoAdsTime(1);
    Manager().GiveFreeNoAdsTime(10'000);
    EXPECT_FALSE(OfferInterstitial(BEFORE)) << "free time counts from now";
    Skip(10);
    // This only asks and shows no ad. It proves that nothing else stands in the way, so the last
    // refusal is due to the reward video.
    EXPECT_TRUE(Manager().CanShowIntersitial(BEFORE));

    RequestVideo();
    Results();
    EXPECT_FALSE(OfferInterstitial(BEFORE)) << "just after a reward video";
}

TEST_F(Ads, RefusingConsentStretchesTheGlobalCooldown) {
    struct Consent : VXAds::IConsent {
        // An empty optional does not equal false, so a player who has not answered yet does not
        // count as refusing.
        bool HasRefusedConsent() const override { return m_answer == false; }
        std::optional<bool> m_answer;
    } consent;
    VXAds::AdsCheckCanShow rules;
    rules.SetGDPRManager(&consent);
    VXGameSettings::GameSettings& settings = *Vexlin::GetGameSettings();
    VXGameSettings::GameSettingsExtensions::GetAdSettings(settings)->interstitialGlobalCoolDown = 60'000;
    settings.gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 1.5f;
    const auto cooldown = [&](bool enabled, std::optional<bool> answer) {
        settings.gdpr->enabled = enabled;
        consent.m_answer = answer;
        return rules.GetInterstitialGlobalCoolDown();
    };
    // A refusal multiplies the cooldown, 60,000 by 1.5 to 90,000 ms, but only while the GDPR
    // settings are enabled.
    EXPECT_EQ(cooldown(true, false), 90'000);
    EXPECT_EQ(cooldown(true, true), 60'000);
    EXPECT_EQ(cooldown(true, {}), 60'000);
    EXPECT_EQ(cooldown(false, false), 60'000);
}

TEST_F(Ads, TheGameGoesOnWhenAnInterstitialFailsOrHasNoFill) {
    Skip(180);
    for (const auto& [answer, event] :
         {std::pair{Answer::FAIL, "ad_interstitial_show_failed"}, {Answer::NONE, "ad_interstitial_not_loaded"}}) {
        AdNetwork::Get().SetAnswer(answer);
        // Clears earlier calls so that the first one found after the offer is the event it caused.
        TakeCalls("social");
        EXPECT_FALSE(OfferInterstitial(BEFORE));
        EXPECT_EQ(TakeCalls("social").at(0).m_args.at(0), event);
    }
    AdNetwork::Get().SetAnswer(Answer::FILL);
    // The last load found nothing, so the network's new answer helps only after the next reload.
    m_game->Wait(VXAds::AdsManager::AD_RELOAD_WAIT_TIME);
    EXPECT_TRUE(OfferInterstitial(BEFORE));
}

TEST_F(Ads, WithNoFillTheInterstitialIsReloadedOnceAWaitHoweverManyMomentsFoundNone) {
    Skip(180);
    AdNetwork::Get().SetAnswer(Answer::NONE);
    int moments = 0;
    // The counts are running totals, so the rounds add 1, 3 and 8 moments. If every moment started
    // a reload timer of its own, twelve of them could make about 48 loads in 20 seconds instead of
    // 4.
    for (const int upTo : {1, 4, 12}) {
        for (; moments < upTo; ++moments) EXPECT_FALSE(OfferInterstitial(BEFORE));
        TakeCalls("ads");
        m_game->Wait(20);
        const auto loads = std::ranges::count(TakeCalls("ads"), "load_interstitial", &platform::Call::m_call);
        // One load every five seconds, give or take the frames that bring back each failure.
        EXPECT_GE(loads, 3) << "after " << moments << " moments";
        EXPECT_LE(loads, 4) << "after " << moments << " moments";
    }
}

TEST_F(Ads, TheBannerFollowsItsSwitch) {
    Vexlin::EnableBannerAds(true);
    EXPECT_TRUE(BannerShowsAfter(6));

    // Switched off while it loads, and left off past a refresh.
    Vexlin::EnableBannerAds(false);
    Vexlin::EnableBannerAds(true);
    Vexlin::EnableBannerAds(false);
    EXPECT_FALSE(BannerShowsAfter(31));
    Vexlin::EnableBannerAds(true);
    EXPECT_TRUE(BannerShowsAfter(1));

    // Free time hides the banner even though its switch is still on.
    Manager().GiveFreeNoAdsTime(60'000);
    EXPECT_FALSE(BannerShowsAfter(1));
}

TEST_F(Ads, ABannerThatLoadsDuringFreeTimeGoesAndReturnsAfterIt) {
    Vexlin::GetGameSettings()->adSettings->bannerCountUpTime = 0;
    ASSERT_TRUE(BannerShowsAfter(6));
    Vexlin::EnableBannerAds(false);
    Vexlin::EnableBannerAds(true);
    // This takes a point in time, now plus 10 seconds, where GiveFreeNoAdsTime takes a length. It
    // is set right after the switch goes back on, so the banner's load ends within the free time.
    Manager().SetFreeNoAdsTime(platform::Get().m_clock.EpochMillis() + 10'000);
    EXPECT_FALSE(BannerShowsAfter(1));

    Skip(10);
    EXPECT_FALSE(Manager().DoesUserHaveFreeAdTime());
    EXPECT_TRUE(BannerShowsAfter(1));
}

TEST_F(Ads, OnceItsObjectIsGoneThereIsNoAdAndTheGameGoesOn) {
    Manager().Owner().Destroy();
    m_game->Wait(0.1);
    const VXCore::AdsAccess& ads = VXCore::Keystone::Instance().Ads();
    EXPECT_FALSE(ads.m_adsManager);
    EXPECT_FALSE(ads.CanShowRewardAd("test"));
    EXPECT_FALSE(ads.CanShowInterstitialAd(BEFORE));
    EXPECT_FALSE(ads.IsAdShowing());

    // The two kinds differ without a manager: the video's callback must not run at all, while the
    // interstitial's runs once, because the game waits for it to go on.
    ads.ShowRewardAd("test", [](VideoResult) { ADD_FAILURE() << "a result with no ads"; });
    int finished = 0;
    ads.ShowInterstitialAd(BEFORE, [&] { ++finished; });
    EXPECT_EQ(finished, 1);

    // Pausing and resuming must also work with the manager gone.
    m_game->Pause();
    m_game->Resume();
    m_game->Wait(0.5);
}

} // namespace
