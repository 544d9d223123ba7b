// The ads as a player meets them: around the results screen and on an upgrade button.
#include "battle/gameplay_events.h"
#include "core/events/ad_events.h"
#include "game/game_manager.h"
#include "game/hooks/ad_locations.h"
#include "game/hooks/project_analytics_handler.h"
#include "game/progress/simple_bank.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "services/cross_promotion/cross_promotion_manager.h"
#include "stand_ins/ad_network.h"
#include "support/play_test.h"
#include "support/test_backend.h"

namespace {

using stand_ins::AdNetwork;
using testing::IsEmpty;
using Answer = AdNetwork::Answer;
using Status = LevelCompleteScreen::LevelCompleteStatus;

constexpr int REWARD = 40;

enum class Video { WATCHED, SKIPPED, FAILED };

// Each case starts from StartAfresh, which leaves no location open for interstitials. A test then
// opens the ones it needs with AllowInterstitialsAt, or uses TapForVideo for rewarded videos.
class AdMomentsTest : public PlayTest {
protected:
    /// A new player with no coins, whom every fight pays `REWARD`, with no key and no interstitial.
    void StartAfresh() {
        // The game is stopped before its data is deleted, so that it cannot save its old progress
        // over the clean state. The settings below are changed after the new start, since they are
        // those of the running game.
        Kill();
        std::filesystem::remove_all(m_directory.Path() / "data");
        StartAtHome();
        Settings().economySettings->baseRewardPerRound = REWARD;
        // With no growth by round and full pay for a lost fight, every payout is 40, which lets
        // the tests expect exact sums.
        Settings().economySettings->roundCostMultiplier = 0;
        Settings().economySettings->percentageOfPipWhenLost = 100;
        Settings().gameplaySettings->prizeBoxSettings->enabled = false;
        AdRules().interstitialLocationSettings.clear();
        SimpleBank::Instance()->OverrideMoney(0);
    }

    static VXGameSettings::AdSettings& AdRules() {
        return *VXGameSettings::GameSettingsExtensions::GetAdSettings(Settings());
    }

    static void AllowInterstitialsAt(const std::string& location) {
        // Both delays go to zero because a player who has just started would otherwise have to
        // wait for the first ad.
        AdRules().interstitialStartDelay = AdRules().firstTimeInterstitialStartDelay = 0;
        // Adds to the list that StartAfresh emptied, so calling this for two locations opens both.
        auto& entry = AdRules().interstitialLocationSettings.emplace_back();
        entry.location = location;
        entry.canShow = true;
    }

    /// Taps a control that asks for a video, and sees the video out.
    void TapForVideo(const std::string& control, Video video) {
        // Set before the tap, so that the request the tap makes already meets this answer. A
        // skipped video is filled like a watched one and differs only in the tap that ends it.
        AdNetwork::Get().SetAnswer(video == Video::FAILED ? Answer::FAIL : Answer::FILL);
        Tap(control);
        if (video == Video::SKIPPED) Tap("AdSkipButton");
        // A failed video passes at once, as no ad is up. An ASSERT here ends only this helper and
        // not the test that called it.
        ASSERT_TRUE(m_game->RunUntil([] { return !VXCore::Keystone::Instance().Ads().IsAdShowing(); }, 10));
    }
};

TEST_F(AdMomentsTest, OnlyAVideoWatchedToItsEndMultipliesTheCoinsOfAScreenThatHasGone) {
    for (const auto& [control, multiplier] : {std::pair{"DoubleButton", 2}, {"TripleButton", 3}}) {
        for (const Video video : {Video::WATCHED, Video::SKIPPED, Video::FAILED}) {
            SCOPED_TRACE(fmt::format("{}, video {}", control, static_cast<int>(video)));
            StartAfresh();
            // A target of 0 brings up the triple button and 1 the double one, so the control
            // tapped below is the one on offer.
            Settings().gameOverVideoRewardButton->ignoreDoubleTargetShowTriple = multiplier == 3 ? 0 : 1;
            ShowFightOver(Status::PIP_WIN);
            // The reference turns false once the screen is destroyed. The listener uses that to
            // note, for every payment, whether the screen was still there.
            const engine::Ref screen(engine::World::Get().FindActive<LevelCompleteScreen>());
            std::vector<bool> paidOnScreen;
            const auto listener = SimpleBank::MoneyValueChanged.Listen(
                [&](int64_t) { paidOnScreen.push_back(static_cast<bool>(screen)); });
            m_game->Until(control);
            m_game->Wait(2);

            TapForVideo(control, video);
            m_game->Until("PlayButton");
            const bool watched = video == Video::WATCHED;
            EXPECT_EQ(Coins(), watched ? REWARD * multiplier : REWARD);
            // A watched video gives two payments: the plain reward while the screen stands and the
            // rest after it has gone, 40 more for a total of 80 or 80 more for 120. Otherwise only
            // the first arrives.
            EXPECT_EQ(paidOnScreen, (watched ? std::vector{true, false} : std::vector{true}));
        }
    }
}

TEST_F(AdMomentsTest, AFreeUpgradeStaysOnOfferUntilItsVideoIsWatchedToItsEnd) {
    StartAfresh();
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    auto rules = *Settings().upgrades->armyUpgradeSettings;
    rules.cost->videoRewardAdLocation = "free_upgrade";
    // These two limits make the offer due at once: no games have to be played first, and one
    // upgrade out of reach is enough, which holds for a player with no coins.
    rules.cost->gamesPlayedThisBootBeforeAdsOffered = 0;
    rules.cost->numberOfUpgradesUnaffordableBeforeFreeOffer = 1;
    upgrades.UpdateUpgrade(UpgradeNames::ARMY_SIZE, rules);
    // The start screen was up before the rules changed, so it is shown again to take them up.
    GameManager::Instance()->ShowStartScreen(false);
    const int army = drive::GetStanding().m_living[0];

    // The order matters: the failed and the skipped video must leave the level at 0 and the button
    // still on offer for the next round. Only the last one raises the level, after which the
    // button can no longer be pressed.
    for (const Video video : {Video::FAILED, Video::SKIPPED, Video::WATCHED}) {
        m_game->Wait(1);
        TapForVideo("ArmySizeButton", video);
        EXPECT_EQ(upgrades.GetLevel(UpgradeNames::ARMY_SIZE), video == Video::WATCHED ? 1 : 0);
    }
    m_game->Wait(1);
    EXPECT_EQ(drive::GetStanding().m_living[0], army + 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(drive::CanPress("ArmySizeButton")) << "the next level costs coins again";
    // Exactly one event may be sent, so the two attempts that earned nothing must not be reported
    // as upgrades.
    EXPECT_THAT(Events("upgrade_pressed"), testing::ElementsAre(testing::EndsWith("reward_used=true")));
}

TEST_F(AdMomentsTest, TheFlowGoesOnOnceWhetherAnInterstitialClosesFailsOrHasNoFill) {
    const std::pair<Answer, std::string> outcomes[] = {{Answer::FILL, "ad_interstitial_closed"},
                                                       {Answer::FAIL, "ad_interstitial_show_failed"},
                                                       {Answer::NONE, "ad_interstitial_not_loaded"}};
    for (const std::string location : {AdLocations::BEFORE_RESULTS, AdLocations::AFTER_RESULTS}) {
        for (const auto& [answer, outcome] : outcomes) {
            SCOPED_TRACE(location + ", " + outcome);
            StartAfresh();
            AllowInterstitialsAt(location);
            AdNetwork::Get().SetAnswer(answer);
            int continued = 0;
            // Counts how often the flow moves on: 0 would be a game stuck behind an ad, and 2 a
            // flow continued twice.
            const auto listener = GameplayEvents::RestartedGame.Listen([&] { ++continued; });
            const auto closeAnyAd = [&](const std::string& at, const char* screenBeneath) {
                // Without this check, Until would wait for a close button that never comes, as an
                // ad shows only at the location under test and only when it was filled.
                if (at != location || answer != Answer::FILL) return;
                m_game->Until("AdCloseButton");
                EXPECT_TRUE(drive::IsShowing(screenBeneath));
                Tap("AdCloseButton");
            };

            Tap("PlayButton");
            closeAnyAd(AdLocations::BEFORE_RESULTS, "GameScreen");
            m_game->Until("CollectButton");
            m_game->Wait(2);
            Hammer("CollectButton");
            closeAnyAd(AdLocations::AFTER_RESULTS, "LevelCompleteScreen");
            m_game->Until("PlayButton");
            // Long enough for a failed load to be tried again.
            m_game->Wait(12);

            // Counts events by name. A name that was never sent reads as 0 and fails the
            // expectation below without stopping the case.
            std::map<std::string, int> sent;
            for (const auto& call : TakeCalls("social")) {
                if (call.m_call == "event") ++sent[call.m_args.front()];
            }
            // Still one after the long wait, so a load that is tried again must neither repeat the
            // outcome nor move the flow on a second time.
            EXPECT_EQ(sent[outcome], 1);
            EXPECT_EQ(sent[ProjectAnalyticsHandler::Event::GAME_OVER], 1) << "results screens";
            EXPECT_EQ(continued, 1);
            EXPECT_EQ(Coins(), REWARD);
            EXPECT_THAT(drive::PopUpNames(), IsEmpty());
        }
    }
}

TEST_F(AdMomentsTest, ACrossPromotionTakesItsShareOfTheMomentsWhetherOrNotItsPictureLoads) {
    TestBackend backend;
    backend.Configure(m_settings.m_platform.m_config);
    backend.Change("promo_interstitial",
                   R"({"custom_settings": {"adsBeforeFirst": 0, "adsBetween": 2, "coolDown": 0, "loopList": true}})");
    // The pass with working pictures comes first, because the forced 404 is not lifted afterwards.
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "a picture that loads" : "one that never loads");
        if (!loads) backend.Force("images", {404, ""}, 1000);
        StartAfresh();
        AdNetwork::Get().SetAnswer(Answer::FILL);
        // Waits until the promotion is ready and no platform work is pending, so the very first
        // moment can already go to it. A picture that cannot load does not keep the promotion from
        // being ready.
        ASSERT_TRUE(m_game->RunUntil([] {
            auto& promotion = *VXCore::Keystone::Instance().CrossPromotion().m_crossPromotionManager;
            return promotion.CanShowCrossPromotionAtLocation("Interstitial") && !platform::Get().IsBusy();
        }));
        AllowInterstitialsAt(AdLocations::BEFORE_RESULTS);
        AllowInterstitialsAt(AdLocations::AFTER_RESULTS);
        AdRules().interstitialGlobalCoolDown = AdRules().rewardAdInterstitialCooldown = 0;
        // Runs after both locations have been added, since it changes the entries that exist by
        // then. A cooldown left in any of these places would swallow moments and upset the counts.
        for (auto& entry : AdRules().interstitialLocationSettings) entry.cooldown = 0;
        int network = 0;
        int promotion = 0;
        int failed = 0;
        int continued = 0;
        // The listeners are kept in named variables so that they stay connected while the fights
        // run.
        const auto listenNetwork = VXAds::AdEvents::InterstitialAdShown.Listen([&](const std::string&) { ++network; });
        const auto listenPromotion =
            VXAds::AdEvents::CrossPromotionAdShown.Listen([&](const std::string&) { ++promotion; });
        const auto listenFailed = VXAds::AdEvents::AdFailedShow.Listen([&] { ++failed; });
        const auto listenContinued = GameplayEvents::RestartedGame.Listen([&] { ++continued; });

        // Two moments a fight: the cross-promotion takes the first, then lets two other ads pass.
        drive::Autoplay(*m_game, 6, false);
        // Six fights have 12 moments. The promotion takes the 1st, 4th, 7th and 10th, which leaves
        // 8 for the network. Without its picture it still uses up those four turns, now as
        // failures, and the network does not step in.
        EXPECT_EQ(network, 8);
        EXPECT_EQ(promotion, loads ? 4 : 0);
        EXPECT_EQ(failed, loads ? 0 : 4) << "one that shows nothing fails";
        EXPECT_EQ(continued, 6);
        EXPECT_THAT(drive::PopUpNames(), IsEmpty());
        // Sound has to be back after the last ad, including one that failed to show.
        EXPECT_FALSE(IsMuted());
    }
}

} // namespace
