/*
 * Checks that coins, keys and prizes are paid once and in the right amount, for time away, for
 * finished fights and for visits to the prize box. Controls are pressed by name as a player would,
 * while the clock, the settings and saved values are changed directly to set a case up. What is
 * owed must outlast a pause, a quit or a kill, so many tests end the session and look at the
 * balance after the next start. A further start then shows whether the same debt is paid again.
 * Settings are reached through the running game, so they are changed after it has started.
 */
#include <filesystem>
#include <functional>
#include <regex>

#include "battle/gameplay_events.h"
#include "core/facade/keystone.h"
#include "core/save/bucket_base.h"
#include "game/cosmetics/cosmetic_manager.h"
#include "game/cosmetics/formation_manager.h"
#include "game/game_manager.h"
#include "game/levels/level_manager.h"
#include "game/popups/offline_earnings_pop_up.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "game/screens/level_complete_screen.h"
#include "game/upgrades/upgrade_manager.h"
#include "platform/files.h"
#include "support/play_test.h"

namespace {

using drive::GetStanding;
using Keys = BucketGameplaySubmodule;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OfflineEarningsTest : public PlayTest {
protected:
    // The upgrade gives time away a rate to pay. Tests compare the whole balance with the pay,
    // which relies on Grant leaving no coins over.
    OfflineEarningsTest() {
        StartAtHome();
        Grant(UpgradeNames::OFFLINE_EARNINGS, 2);
    }

    // The clock moves only between the pause and the resume, so the game takes the shift as time
    // away. A negative value sets the clock back.
    void Leave(double seconds) {
        m_game->Pause();
        platform::Get().m_clock.Shift(seconds);
        m_game->Resume();
    }
    static bool Offered() { return drive::IsShowing("OfflineEarningsPopUp"); }
    // The rate is rounded before it is multiplied, so 2.5 a minute counts as 2 for each minute and
    // not as 5 for every two.
    static int64_t PayFor(int64_t minutes) {
        return std::lrint(UpgradeManager::Instance()->GetValue(UpgradeNames::OFFLINE_EARNINGS)) * minutes;
    }
    static const auto& Limits() { return *Settings().upgrades->offlineUpgradeSettings; }
};

TEST_F(OfflineEarningsTest, AnHourAwayPaysOnce) {
    Leave(3600);
    // The second absence begins while the first offer is still open. It must neither stack another
    // pop-up nor add to the 60 minutes on offer.
    Leave(3600);
    ASSERT_THAT(drive::PopUpNames(), ElementsAre("OfflineEarningsPopUp"));
    Hammer("CollectButton");
    ReturnHome();
    EXPECT_EQ(Coins(), PayFor(60));

    // The paid hour must not come back with the next short absence.
    Leave(1);
    EXPECT_FALSE(Offered());
}

TEST_F(OfflineEarningsTest, DoublingPaysTheRestOnlyForAVideoWatchedToItsEnd) {
    Leave(3600);
    Hammer("DoubleButton");
    // Skipping the video forfeits the doubling but not the plain pay.
    Tap("AdSkipButton");
    ReturnHome();
    EXPECT_EQ(Coins(), PayFor(60));

    Leave(3600);
    Hammer("DoubleButton");
    ReturnHome();
    // One plain payment from the skipped video and a double one from the video that ran to its
    // end.
    EXPECT_EQ(Coins(), 3 * PayFor(60));
}

TEST_F(OfflineEarningsTest, AGameKilledWhilePausedPaysOnItsNextStart) {
    m_game->Pause();
    platform::Get().m_clock.Shift(3600);
    // Started with no resume, so the time away is known only from what the pause saved.
    Start();
    m_game->Until("OfflineEarningsPopUp");
    ReturnHome();
    EXPECT_EQ(Coins(), PayFor(60));

    Quit();
    StartAtHome();
    EXPECT_EQ(Coins(), PayFor(60));
}

TEST_F(OfflineEarningsTest, AnOfferLeftOpenByAPauseIsMadeAgainByTheNextStartUnlessItWasDeclined) {
    Leave(3600);
    ASSERT_TRUE(Offered());
    m_game->Pause();
    // Half an hour on top of the hour already on offer makes the 90 minutes expected below.
    platform::Get().m_clock.Shift(1800);
    Start();
    m_game->Until("OfflineEarningsPopUp");
    ReturnHome();
    EXPECT_EQ(Coins(), PayFor(90)) << "counted afresh from the stamp of the first offer";
    Quit();
    StartAtHome();
    EXPECT_EQ(Coins(), PayFor(90));

    const int64_t before = Coins();
    Leave(3600);
    // The waits let the pop-up open before the back key is pressed and close before the test looks
    // for it.
    m_game->Wait(0.5);
    m_game->Back();
    m_game->Wait(0.5);
    ASSERT_FALSE(Offered());
    // Nothing but this pause saves the refusal before the game is started anew.
    m_game->Pause();
    Start();
    ReturnHome();
    EXPECT_EQ(Coins(), before) << "the back key declined the offer";
}

TEST_F(OfflineEarningsTest, OnlyTimeWithinTheLimitsPays) {
    // A clock set back by an hour, then an absence one second short of the minimum, which is kept
    // in milliseconds.
    for (const double seconds : {-3600.0, Limits().minTimeAway / 1000.0 - 1}) {
        Leave(seconds);
        EXPECT_FALSE(Offered()) << seconds;
    }

    // Over three years, far beyond the longest time that pays. This first offer is declined, so
    // the balance at the end holds the second one alone.
    Leave(1e8);
    m_game->Wait(0.5);
    m_game->Back();
    m_game->Wait(0.5);
    ASSERT_FALSE(Offered());
    Leave(1e8);
    ASSERT_TRUE(Offered()) << "a pop-up that was dismissed must not block the next";
    ReturnHome();
    // From milliseconds to whole minutes.
    EXPECT_EQ(Coins(), PayFor(Limits().maxTimeAway / 60000));
}

TEST_F(OfflineEarningsTest, WholeMinutesPayTheRateRoundedHalfToEven) {
    // 125 s are 2 whole minutes: 2.5 rounds to 2 and pays 4, while 3.5 rounds to 4 and pays 8. 59
    // s are no whole minute and pay nothing.
    for (const auto& [seconds, rate, paid] : {std::tuple{125, 2.5f, 4}, {125, 3.5f, 8}, {59, 10.0f, 0}}) {
        const int64_t before = SimpleBank::Instance()->Money();
        // The pop-up is shown directly because the upgrade's own value could not supply these
        // rates at will.
        auto* popUp = VXCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::TEMPLATE_NAME);
        ASSERT_NE(popUp, nullptr);
        popUp->Configure(seconds, rate, nullptr);
        m_game->Until("CollectButton");
        Tap("CollectButton");
        // The pop-up has to be gone before the next row shows another.
        m_game->RunUntil([] { return !Offered(); });
        EXPECT_EQ(SimpleBank::Instance()->Money() - before, paid) << seconds << " s at " << rate;
    }
}

/// A fight whose results screen the game leaves before any of its buttons is pressed.
class ResultsLeftTest : public PlayTest {
protected:
    void StartAfresh() {
        // Killed and not quit, so that nothing is written on the way out, and killed before the
        // directory is removed from under it.
        Kill();
        std::filesystem::remove_all(m_directory.Path() / "data");
        StartAtHome();
    }
    void PauseAndKill() {
        // The pause is what saves. The kill adds nothing to the disk.
        m_game->Pause();
        Kill();
    }
    /// From the start screen to the frame of the fight's final blow.
    void FightToTheFinalBlow() {
        bool over = false;
        // Listens before the fight starts and stops as soon as the event comes, while the results
        // screen is still to appear.
        const auto listener = GameplayEvents::RoundOver.Listen([&](bool) { over = true; });
        Tap("PlayButton");
        ASSERT_TRUE(m_game->RunUntil([&] { return over; }, 120));
    }
    /// Two stages won and collected, for an army that wins the castle after them.
    void PlayToTheFirstCastle() {
        Grant(UpgradeNames::ARMY_SIZE, 8);
        // With 1 the first castle already gives a key.
        Settings().gameplaySettings->prizeBoxSettings->giveKeyEveryX = 1;
        for (int stage = 0; stage < 2; ++stage) {
            Fight();
            Hammer("CollectButton");
            ReturnHome();
        }
    }
    /// The next two starts find this standing: what the first pays, the second must not pay again.
    void ExpectNextStarts(int level, int stage, int64_t coins, int keys) {
        for (const char* start : {"the next start", "the start after it"}) {
            StartAtHome();
            EXPECT_EQ(GetStanding().m_level, level) << start;
            EXPECT_EQ(GetStanding().m_stage, stage) << start;
            EXPECT_EQ(Coins(), coins) << start;
            EXPECT_EQ(PrizeManager::GetKeyCount(), keys) << start;
            // Quitting saves, so the second round starts from what the first one wrote after
            // paying.
            Quit();
        }
    }
};

TEST_F(ResultsLeftTest, AFightLeftOnItsResultsScreenIsPaidOnceByTheNextStart) {
    // `stage` and `coins` are what the next start must show. A win that was saved stands at stage
    // 1 with 35 coins; one that was not is back at 0 with none.
    struct Case {
        const char* leaving;
        bool lost;
        std::function<void()> leave;
        int stage;
        int64_t coins;
    };
    const Case cases[]{
        {"a pause and a kill", false, [&] { PauseAndKill(); }, 1, 35},
        {"a quit", false, [&] { Quit(); }, 1, 35},
        {"a pause, a resume and a kill", false,
         [&] {
             // The first pause records the debt. Carrying on for a second must neither drop it nor
             // get it paid twice.
             m_game->Pause();
             m_game->Resume();
             m_game->Wait(1);
             Kill();
         },
         1, 35},
        {"a double, then a pause and a kill while its video plays", false,
         [&] {
             // The video has not ended when the game dies, so the plain 35 is owed and not 70.
             Tap("DoubleButton");
             m_game->Until("AdSkipButton");
             PauseAndKill();
         },
         1, 35},
        // Nothing was saved since the fight, which is fought again.
        {"a kill with no pause", false, [&] { Kill(); }, 0, 0},
        // 70 % of 35, rounded half to even.
        {"a pause and a kill after a lost fight", true, [&] { PauseAndKill(); }, 0, 24},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.leaving);
        StartAfresh();
        // The starting army cannot win at level 25, and a lost fight leaves both level and stage
        // where they were.
        const int level = test.lost ? 25 : 0;
        if (test.lost) {
            GameManager::Instance()->ShowGameScreen(true);
            LevelManager::Instance()->LoadAlternativeLevel(level);
            ReturnHome();
        }
        Fight();
        // Guards the setup: no living soldier of the player means that the fight was lost.
        ASSERT_EQ(GetStanding().m_living[0] == 0, test.lost);
        test.leave();
        ExpectNextStarts(level, test.stage, test.coins, 0);
    }
}

TEST_F(ResultsLeftTest, ACastleLeftOnItsResultsScreenPaysItsCoinsAndItsKeyOnce) {
    for (const bool collecting : {false, true}) {
        SCOPED_TRACE(collecting ? "paused while the key of a collect arrives" : "paused before any press");
        StartAfresh();
        PlayToTheFirstCastle();
        Fight();
        // The level has moved on although nothing has been collected yet.
        ASSERT_EQ(GetStanding().m_level, 1);
        if (collecting) {
            Tap("CollectButton");
            // Short enough to stop the collect between the press and the key's arrival, as the
            // next line makes sure.
            m_game->Wait(0.2);
            ASSERT_EQ(PrizeManager::GetKeyCount(), 0);
        }
        PauseAndKill();
        // 35 and 39 were collected stage by stage. The castle's 43 and its key must come from the
        // next start, 117 coins in all.
        ExpectNextStarts(1, 0, 35 + 39 + 43, 1);
    }
}

// The stage moves on at the final blow, and the results screen shows only after a delay, a castle's fall and an
// interstitial.
TEST_F(ResultsLeftTest, AFightIsPaidOnceWhenTheGameIsLeftAnyTimeAfterItsFinalBlow) {
    // The expected values also choose the setup: `keys` above 0 plays up to the castle first, and
    // level 25 brings the lost fight.
    struct Case {
        const char* fight;
        double seconds;
        bool quit;
        int level, stage;
        int64_t coins;
        int keys;
    };
    constexpr int64_t CASTLE = 35 + 39 + 43;
    // The waits for a castle reach further, up to 8 s, because its results screen comes later than
    // a stage's.
    const Case cases[]{
        {"a stage", 0, false, 0, 1, 35, 0},
        {"a stage", 1, false, 0, 1, 35, 0},
        {"a stage", 1, true, 0, 1, 35, 0},
        // 70 % of 35, rounded half to even.
        {"a lost fight", 1, false, 25, 0, 24, 0},
        {"a castle", 0, false, 1, 0, CASTLE, 1},
        {"a castle", 3, false, 1, 0, CASTLE, 1},
        {"a castle", 6, false, 1, 0, CASTLE, 1},
        {"a castle", 8, true, 1, 0, CASTLE, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} left by a {} {} s after its final blow", test.fight,
                                 test.quit ? "quit" : "pause and a kill", test.seconds));
        StartAfresh();
        if (test.keys > 0) PlayToTheFirstCastle();
        if (test.level == 25) {
            GameManager::Instance()->ShowGameScreen(true);
            LevelManager::Instance()->LoadAlternativeLevel(test.level);
            ReturnHome();
        }
        FightToTheFinalBlow();
        m_game->Wait(test.seconds);
        // Had the screen shown already, the case would no longer test the gap between the final
        // blow and the results.
        ASSERT_FALSE(drive::IsShowing("LevelCompleteScreen"));
        test.quit ? Quit() : PauseAndKill();
        ExpectNextStarts(test.level, test.stage, test.coins, test.keys);
        StartAtHome();
        // Counts stages won in all: 3 with the castle, 1 after a single win, 0 after the lost
        // fight. Paying the debt must not count the win again.
        EXPECT_EQ(Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0), test.keys > 0 ? 3 : test.stage);
    }
}

TEST_F(ResultsLeftTest, ARewardThatEarlierBuildsOweInTheGameplayBucketIsPaidOnce) {
    StartAfresh();
    // The bucket is looked up by a key that belongs to it.
    VXCore::BucketBase& gameplay =
        *VXCore::Keystone::Instance().Core().m_saveDataManager->GetBucketForKey(BucketGameplay::TOTAL_STAGE_PROGRESS);
    // The coins are stored as text, the key as a number. The quit below writes both to disk for
    // the next start to find.
    gameplay.SetValue(Keys::UNPAID_FIGHT_COINS, "35");
    gameplay.SetValue(Keys::UNPAID_FIGHT_KEY, 1);
    Quit();
    ExpectNextStarts(0, 0, 35, 1);
}

class RewardAmountsTest : public PlayTest {
protected:
    /// The shipped language, with the video buttons' texts repeating the amount as some translations may.
    void RepeatAmountOnVideoButtons(const std::string& language) {
        const std::string file = "Localisation_" + language;
        const auto shipped = platform::Get().m_resources.Read("Configs/Localisation/" + file);
        ASSERT_TRUE(shipped) << file;
        const platform::Path folder = m_directory.Path() / "resources" / "Configs" / "Localisation";
        std::filesystem::create_directories(folder);
        // The first group runs up to the value's opening quote and the third is the value itself,
        // so `"DoubleButton": "Double"` becomes `"DoubleButton": "{0} Double"`.
        const std::regex videoText(R"(("(Double|Triple)Button": ")([^"]*"))");
        platform::ReplaceFile(folder / (file + ".txt"), std::regex_replace(*shipped, videoText, "$1{0} $3"));
        platform::Get().m_resources.Override(m_directory.Path() / "resources");
    }

    /// The amount reads `shown`, and every button repeats it as plain digits; the video button on offer is the
    /// triple or not.
    static void ExpectAmounts(const engine::ui::Text& amount, const VideoEarningsButtons& buttons,
                              const std::string& shown, bool triple) {
        // The amount must match whole, with its currency sign. The buttons only have to contain
        // the digits, since their words differ by language.
        EXPECT_EQ(amount.m_text, "$" + shown);
        EXPECT_THAT(buttons.m_collectButton.m_text->m_text, HasSubstr(PLAIN));
        const auto& video = triple ? buttons.m_tripleButton : buttons.m_doubleButton;
        ASSERT_TRUE(video.m_visual->IsActive());
        EXPECT_THAT(video.m_text->m_text, HasSubstr(PLAIN));
    }

    // Both payments are chosen to come to this number: 35 + 300 * 4 after the fight and 65 * 19
    // for the time away.
    static constexpr auto PLAIN = "1235";
};

TEST_F(RewardAmountsTest, OnlyTheOfflineAmountIsGroupedAndEveryButtonReadsPlainDigits) {
    struct Case {
        const char* language;
        const char* grouped;
        bool triple;
    };
    for (const Case& device : {Case{"en", "1,235", false}, {"de", "1.235", false}, {"de", "1.235", true}}) {
        SCOPED_TRACE(std::string(device.language) + (device.triple ? " triple" : " double"));
        m_settings.m_platform.m_config.m_language = device.language;
        // The changed texts are put in place within Start, before the screens checked below are
        // shown.
        Start([&] { RepeatAmountOnVideoButtons(device.language); });
        ReturnHome();
        Grant(UpgradeNames::ARMY_SIZE, 20);
        for (const auto& row : {Settings().gameOverVideoRewardButton, Settings().offlineEarningsVideoRewardButton}) {
            // 0 brings up the triple button at once, while 1000 keeps this test on the double one.
            row->ignoreDoubleTargetShowTriple = device.triple ? 0 : 1000;
        }

        // 4 coins a win on top of 35, after 300 wins.
        Settings().economySettings->baseRewardPerRound = 35;
        Settings().economySettings->roundCostMultiplier = 4;
        // Set before the fight, whose reward is worked out from this count.
        Vexlin::SetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 300);
        Fight();
        m_game->Until(device.triple ? "TripleButton" : "DoubleButton");
        const auto* results = engine::World::Get().FindActive<LevelCompleteScreen>();
        ASSERT_NE(results, nullptr);
        // The results screen shows its amount without a separator in either language, unlike the
        // offline pop-up below.
        ExpectAmounts(*results->m_earningsText, *results->m_earningsButtons, PLAIN, device.triple);
        Hammer("CollectButton");
        ReturnHome();

        // 65 minutes at 19 coins a minute.
        auto* offline = VXCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::TEMPLATE_NAME);
        ASSERT_NE(offline, nullptr);
        offline->Configure(65 * 60, 19, Settings().offlineEarningsVideoRewardButton);
        m_game->Until(device.triple ? "TripleButton" : "DoubleButton");
        // Both buttons are awaited, because the text of each is read.
        m_game->Until("CollectButton");
        SCOPED_TRACE("offline earnings");
        ExpectAmounts(*offline->m_amountUI, *offline->m_earningsButtons, device.grouped, device.triple);
    }
}

class PrizeBoxTest : public PlayTest {
protected:
    PrizeBoxTest() {
        StartAtHome();
        // With the repeat of the last two, one visit runs 10, 20, 30, 40, 30, 40 and so on up to
        // the ninth chest.
        Rules().prizeOrder = {10, 20, 30, 40};
        Rules().repeatLastXPrizeOrder = 2;
        // With 1 the second visit pays double, so 40 and 30 become 80 and 60.
        Rules().prizeOrderScalar = 1;
        // Places count from 0 within a visit: the second chest opened gives the top prize instead
        // of its 20 coins.
        Rules().cosmeticUnlockOrder = {1};
        // More visits than any test here makes, so no top prize is forced unless a test lowers
        // this.
        Rules().forceCosmeticAfterX = 5;
    }

    static VXGameSettings::PrizeBoxSettings& Rules() { return *Settings().gameplaySettings->prizeBoxSettings; }
    static FormationManager& Formations() { return *FormationManager::Instance(); }

    // Replaces the key count instead of adding to it, then tells whether the box opened: 2 keys
    // are too few and 3 are enough.
    static bool OpenWithKeys(int keys) {
        Vexlin::SetInt(Keys::PRIZE_BOX_KEYS, keys);
        return PrizeManager::TryDoUnlockFlow();
    }
    // The number only picks the chest to press. The prize follows from how many were opened before
    // it, so 7 and then 0 give the first and second prize.
    void OpenChests(std::initializer_list<int> chests) {
        for (const int chest : chests) Hammer("Chest" + std::to_string(chest), 2);
    }
    void Leave() {
        // Waits until the box is the only pop-up left, so the presses reach it and not a prize
        // shown on top.
        m_game->RunUntil([] { return drive::PopUpNames().size() == 1; });
        Hammer("CloseButton");
        m_game->Until("PlayButton");
    }
};

TEST_F(PrizeBoxTest, TheTopPrizeIsAFormationThatCanBeChosenAndSurvivesARestart) {
    EXPECT_FALSE(OpenWithKeys(2));
    EXPECT_FALSE(drive::CanPress("FormationButton"));
    // Read before the visit, because winning it moves the next unlock on.
    const std::string prize = PrizeManager::GetNextUnlock()->clientID;
    ASSERT_TRUE(OpenWithKeys(5));
    // A box that is already open must not be opened a second time.
    EXPECT_FALSE(PrizeManager::TryDoUnlockFlow());

    OpenChests({7, 0});
    EXPECT_THAT(drive::PopUpNames(), Contains("PopUpCosmeticUnlock"));
    OpenChests({4, 5});
    Leave();
    EXPECT_EQ(Coins(), 10 + 30) << "the fourth chest had no key, and closing pays once";
    EXPECT_EQ(PrizeManager::GetKeyCount(), 0);
    // The next visit goes on from the fourth prize instead of starting over, and at double value:
    // 40 and 30 in turn become 80 and 60.
    EXPECT_THAT(PrizeManager::GetNextUnlocks(), ElementsAre(80, 60, 80, 60, 80, 60, 80, 60, 80));

    EXPECT_NE(Formations().GetCurrentFormationClientID(), prize);
    EXPECT_TRUE(Formations().DoesHaveNewFormations());
    // Winning a formation only unlocks it. One press on the button chooses it and clears the mark
    // for new ones.
    m_game->Press(drive::FindControl("FormationButton").m_centre);
    EXPECT_EQ(Formations().GetCurrentFormationClientID(), prize);

    Quit();
    StartAtHome();
    EXPECT_EQ(Formations().GetCurrentFormationClientID(), prize);
    EXPECT_FALSE(Formations().DoesHaveNewFormations());
}

TEST_F(PrizeBoxTest, TwoVideosOpenAllNineChestsAndTheBoxThenClosesItself) {
    Rules().timeBeforeNoThanksAppears = 8000;
    OpenWithKeys(3);
    OpenChests({0, 1, 2});
    Hammer("MoreKeysButton");
    // A skipped video gives no keys, so the way out must appear. The next video runs to its end
    // and refills them.
    Tap("AdSkipButton");
    m_game->Until("CloseButton", 5);

    Hammer("MoreKeysButton");
    // Long enough for the delayed close button to have shown if it were going to.
    m_game->Wait(10);
    EXPECT_FALSE(drive::CanPress("CloseButton")) << "there are keys to spend";
    OpenChests({3, 4, 5});
    Hammer("MoreKeysButton");
    m_game->Wait(5);
    OpenChests({6, 7, 8});
    // The test presses no close button: the box has to go by itself after the ninth chest.
    m_game->Until("PlayButton", 5);

    // 10, the top prize, 30, then 40 and 30 three times over, 250 in all.
    EXPECT_EQ(Coins(), 10 + 30 + 3 * (40 + 30));
    const std::string won = CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic();
    EXPECT_THAT(Events("prize_screen"), ElementsAre("attempts=3 currency_earned=250 cosmetic_id=" + won));
}

TEST_F(PrizeBoxTest, ThreeWinsEarnTheKeysThatOpenIt) {
    Grant(UpgradeNames::ARMY_SIZE, 20);
    Rules().giveKeyEveryX = 1;
    // Level 0 is not among the levels that give a key, so the count starts from level 1.
    GameProgressManager::Instance()->OverrideLevel(1);
    for (int keys = 1; keys <= 3; ++keys) {
        Fight();
        Hammer("CollectButton");
        m_game->Until("StartScreen");
        EXPECT_EQ(PrizeManager::GetKeyCount(), keys);
        // Left out after the third win, so that the box is seen to open unasked.
        if (keys < 3) ReturnHome();
    }
    m_game->Until("PopUpPrizeBox", 1);
}

TEST_F(PrizeBoxTest, AVisitWithoutATopPrizeForcesOneOnTheNext) {
    // With no place for a top prize the first visit pays coins only, and one such visit is enough
    // to force a formation on the next.
    Rules().cosmeticUnlockOrder = {};
    Rules().forceCosmeticAfterX = 1;
    OpenWithKeys(3);
    OpenChests({0, 1, 2});
    Leave();
    EXPECT_EQ(Formations().NumberOfFormationsUnlocked(), 1);

    Rules().cosmeticUnlockOrder = {2};
    OpenWithKeys(3);
    OpenChests({0, 1, 2});
    Leave();
    EXPECT_EQ(Formations().NumberOfFormationsUnlocked(), 2);
    // The first visit pays 10, 20 and 30. The second goes on with 80 and 60, and its third chest
    // holds the formation.
    EXPECT_EQ(Coins(), 10 + 20 + 30 + 60 + 80);
    // Winning the formation sets the count of visits without one back to 0.
    EXPECT_EQ(Vexlin::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, -1), 0);
}

TEST_F(PrizeBoxTest, OddSettingsPayCoinsAndNeverWrap) {
    auto& order = Settings().gameplaySettings->cosmeticSettings->cosmeticOrder;
    order.resize(2);
    // No formation has this name, so the place of the top prize has nothing to unlock.
    order[1].clientID = "no such formation";
    Rules().prizeOrderScalar = 1e30f;
    OpenWithKeys(3);
    OpenChests({0, 1, 2});
    Leave();
    // The total stops at the largest 32-bit integer instead of wrapping to a negative one.
    EXPECT_EQ(Coins(), INT32_MAX);

    Rules().prizeOrder = {};
    EXPECT_THAT(PrizeManager::GetNextUnlocks(), testing::Each(0));
}

TEST_F(PrizeBoxTest, KeysComeOnMultiplesOfTheSetting) {
    const auto levelsWithKeys = [](int every) {
        Rules().giveKeyEveryX = every;
        std::vector<int> levels;
        for (int level = 0; level <= 6; ++level) {
            if (PrizeManager::WillLevelGiveKey(level)) levels.push_back(level);
        }
        return levels;
    };
    // 0 is a multiple of 3 too, but the very first level gives no key.
    EXPECT_THAT(levelsWithKeys(3), ElementsAre(3, 6));
    // A negative setting works like its positive counterpart, and 0 turns keys off without being
    // divided by.
    EXPECT_THAT(levelsWithKeys(-2), ElementsAre(2, 4, 6));
    EXPECT_THAT(levelsWithKeys(0), IsEmpty());
}

} // namespace
