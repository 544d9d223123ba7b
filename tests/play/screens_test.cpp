/*
 * Plays the game from screen to screen and checks what the player is shown, paid and allowed to
 * press. Most tests begin with StartWith, which fixes the economy and empties the bank, then end a
 * fight with a chosen status and tap controls by name. Results are read back from visible texts,
 * the coin balance or active objects in the engine's world. Settings and managers are shared, so a
 * change made mid-test governs the screens shown after it.
 */
#include "battle/gameplay_events.h"
#include "game/game_manager.h"
#include "game/levels/level_manager.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "game/widgets/coin_widget.h"
#include "game/widgets/pip_ui_manager.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Status = LevelCompleteScreen::LevelCompleteStatus;

class ScreensTest : public PlayTest {
protected:
    /// Keys come with every level or with none, and a win pays `reward`.
    void StartWith(int reward, bool keys = false) {
        StartAtHome();
        Settings().economySettings->baseRewardPerRound = reward;
        Settings().economySettings->roundCostMultiplier = 0;
        Settings().economySettings->percentageOfPipWhenLost = 50;
        Settings().gameplaySettings->prizeBoxSettings->enabled = keys;
        Settings().gameplaySettings->prizeBoxSettings->giveKeyEveryX = 1;
        // Emptying the bank makes Coins() equal the payout itself, also when a loop calls this
        // again after an earlier payout.
        SimpleBank::Instance()->OverrideMoney(0);
    }

    void ShowResults(Status status) {
        ShowFightOver(status);
        m_game->Until("CollectButton");
        m_game->Wait(0.5);
    }

    void ShowStartScreenAgain() {
        GameManager::Instance()->ShowStartScreen(false);
        m_game->Wait(0.5);
    }

    template <class T>
    static T& Find() {
        return *engine::World::Get().FindActive<T>();
    }

    static bool ArmyHintShows() {
        return engine::World::Get().Root().FindDescendant("ArmySizeButton")->Find("Hint")->IsActive();
    }

    /// "x" for a complete pip, ">" for the active one and "." for the rest.
    static std::string Pips() {
        std::string pips;
        for (const PipUI* pip : Find<PipUIManager>().Owner().GetAllInChildren<PipUI>()) {
            // Complete is tested first, so a pip with both marks on counts as complete. Three
            // stages with the second active read "x>.".
            pips += pip->m_completePip->IsActive() ? 'x' : pip->m_activePip->IsActive() ? '>' : '.';
        }
        return pips;
    }
};

TEST_F(ScreensTest, ALossPaysItsShareWithHalvesGoingToTheEvenNumber) {
    // Half of 25 is 12.5 and pays 12, while half of 27 is 13.5 and pays 14. Rounding down would
    // fail the second case, and rounding halves up the first.
    for (const auto& [reward, paid] : {std::pair{25, 12}, {27, 14}}) {
        StartWith(reward);
        ShowResults(Status::PIP_FAIL);
        EXPECT_THAT(drive::VisibleTexts(), Contains(fmt::format("${}", paid)));
        Tap("CollectButton");
        EXPECT_EQ(Coins(), paid);
        EXPECT_EQ(Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0), 0);
    }
}

TEST_F(ScreensTest, TheFirstChoiceSettlesTheResults) {
    StartWith(40, true);
    GameProgressManager::Instance()->OverrideLevel(1);
    int levelsBuilt = 0;
    const auto listener = LevelManager::LevelInitialised.Listen([&](const auto&) { ++levelsBuilt; });
    ShowResults(Status::LEVEL_COMPLETE);

    // With no video to show, the key and the coins wait for another choice.
    platform::Get().m_http.SetOnline(false);
    Tap("TripleButton");
    Tap("CloseButton");
    m_game->Until("CollectButton");
    EXPECT_EQ(PrizeManager::GetKeyCount(), 0);

    // The Ref turns false once the screen is destroyed, which ends the loop below.
    const engine::Ref screen(Find<LevelCompleteScreen>());
    while (screen) {
        // Both handlers run on each frame until the screen goes. Collecting comes first and
        // settles the matter, so the triple after it must open no pop-up and add no coins, key or
        // level.
        screen->OnCollectPressed();
        screen->OnTriplePressed();
        ASSERT_THAT(drive::PopUpNames(), Not(Contains("PopUpInfo")));
        ASSERT_LT(engine::Time().m_real, 100);
        m_game->Step();
    }
    m_game->Until("StartScreen");
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(PrizeManager::GetKeyCount(), 1);
    EXPECT_EQ(levelsBuilt, 1);
}

TEST_F(ScreensTest, AVideoPaysItsShareAfterTheScreenHasGone) {
    StartWith(40);
    ShowFightOver(Status::PIP_WIN);
    const engine::Ref screen(Find<LevelCompleteScreen>());
    Tap("DoubleButton");
    EXPECT_FALSE(screen);
    // The win's 40 coins are paid at once; the video adds its 40 later, although the screen that
    // asked for it is gone.
    EXPECT_EQ(Coins(), 40);
    m_game->Wait(10);
    EXPECT_EQ(Coins(), 80);
}

TEST_F(ScreensTest, CollectWaitsTheClaimDelayInWholeSecondsOrElseTheButtonsOwnDelay) {
    StartWith(10);
    Settings().gameOverVideoRewardButton->collectButtonDelayTime = 3;
    // Milliseconds are cut to whole seconds, so 2999 waits 2 seconds, while 900 becomes 0 and
    // falls back to the button's own 3.
    for (const auto& [millis, seconds] : {std::pair{int64_t{2999}, 2.0}, {int64_t{900}, 3.0}}) {
        Settings().gameplaySettings->timeBeforeClaimAppearsWinBattle = millis;
        ShowFightOver(Status::PIP_WIN);
        m_game->Until("LevelCompleteScreen");
        const double shown = engine::Time().m_now;
        m_game->Until("CollectButton");
        EXPECT_NEAR(engine::Time().m_now - shown, seconds, 0.25) << millis;
        Tap("CollectButton");
        m_game->Until("StartScreen");
    }
}

TEST_F(ScreensTest, TripleIsOfferedAfterDoubleHasBeenPassedOver) {
    StartWith(10);
    Settings().gameOverVideoRewardButton->ignoreDoubleTargetShowTriple = 2;
    Settings().gameOverVideoRewardButton->resetDoubleIgnoreCount = true;
    // Passing over the double twice reaches the limit of 2, so the third result offers the triple
    // instead. The count then resets, and the fourth is back to the double.
    for (const bool triple : {false, false, true, false}) {
        ShowResults(Status::PIP_FAIL);
        EXPECT_EQ(drive::CanPress("TripleButton"), triple);
        EXPECT_EQ(drive::CanPress("DoubleButton"), !triple);
        Tap("CollectButton");
        m_game->Until("StartScreen");
    }
}

TEST_F(ScreensTest, TheRowOfPipsCompletesOnTheLastStageOnly) {
    StartAtHome();
    const int stages = LevelManager::Instance()->GetLevelChunkCount();
    ASSERT_GE(stages, 2);
    // With five stages, stage 3 reads "xxx>." after a loss and a win alike, while a win on stage 4
    // turns "xxxx>" into "xxxxx".
    for (const int stage : {stages - 2, stages - 1}) {
        GameProgressManager::Instance()->OverrideStage(stage);
        GameManager::Instance()->ShowGameScreen(false);
        m_game->Step();
        GameplayEvents::SendRoundOver(false);
        EXPECT_EQ(Pips(), std::string(stage, 'x') + ">" + std::string(stages - stage - 1, '.')) << "after a loss";
        GameplayEvents::SendRoundOver(true);
        EXPECT_EQ(Pips(), std::string(stage, 'x') + (stage == stages - 1 ? "x" : ">."));
    }
}

TEST_F(ScreensTest, TheCoinCounterCountsToTheBalance) {
    StartWith(0);
    auto& widget = Find<CoinWidget>();
    widget.SetValue(0, false);
    SimpleBank::Instance()->AddMoney(100);
    std::vector<std::string> shown{"0"};
    for (int frame = 0; frame < 120; ++frame) {
        m_game->Step();
        if (widget.m_currentMoney->m_text != shown.back()) shown.push_back(widget.m_currentMoney->m_text);
    }
    // Each step adds a quarter of what is left, rounded down but at least 1: 100 / 4 gives 25,
    // then 75 / 4 adds 18 to make 43. Near the end the minimum of 1 brings the counter exactly to
    // 100.
    EXPECT_EQ(fmt::format("{}", fmt::join(shown, " ")), "0 25 43 57 67 75 81 85 88 91 93 94 95 96 97 98 99 100");

    // The difference between these two balances does not fit in an int64_t, yet the text must
    // settle on the last one.
    SimpleBank::Instance()->OverrideMoney(std::numeric_limits<int64_t>::max());
    SimpleBank::Instance()->OverrideMoney(-5);
    m_game->Wait(10);
    EXPECT_EQ(widget.m_currentMoney->m_text, "-5");
}

TEST_F(ScreensTest, AnUpgradeButtonFollowsTheBalanceUpToItsCap) {
    StartWith(0);
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    const int64_t cost = upgrades.GetCost(UpgradeNames::ARMY_SIZE);
    // One coin short blocks the button, the exact cost allows it without the hint, and one coin
    // over brings the hint too.
    for (const int64_t spare : {-1, 0, 1}) {
        SimpleBank::Instance()->OverrideMoney(cost + spare);
        EXPECT_EQ(drive::CanPress("ArmySizeButton"), spare >= 0);
        EXPECT_EQ(ArmyHintShows(), spare > 0);
    }

    auto rules = *Settings().upgrades->armyUpgradeSettings;
    rules.levelCapSettings->maxLevel = 2;
    upgrades.UpdateUpgrade(UpgradeNames::ARMY_SIZE, rules);
    SimpleBank::Instance()->OverrideMoney(1000);
    // Two quick presses must buy only one level. The tap after the pause buys the next and reaches
    // the cap of 2.
    Hammer("ArmySizeButton", 2);
    EXPECT_EQ(Coins(), 1000 - cost);
    EXPECT_FALSE(ArmyHintShows());

    m_game->Wait(0.3);
    Tap("ArmySizeButton");
    EXPECT_FALSE(drive::CanPress("ArmySizeButton"));
    EXPECT_THAT(drive::VisibleTexts(), Contains("MAX"));
}

TEST_F(ScreensTest, AnUpgradeThatStaysUnaffordableIsOfferedForAVideo) {
    StartWith(0);
    auto rules = *Settings().upgrades->armyUpgradeSettings;
    rules.cost->gamesPlayedThisBootBeforeAdsOffered = 1;
    rules.cost->numberOfUpgradesUnaffordableBeforeFreeOffer = 2;
    UpgradeManager::Instance()->UpdateUpgrade(UpgradeNames::ARMY_SIZE, rules);

    std::vector<bool> offered;
    for (int visit = 0; visit < 4; ++visit) {
        // The recorded play meets the limit of one game, the offer appears at visit 2, and the
        // game-started event withdraws it before visit 3. The bank is empty, so a pressable button
        // means the video offer.
        if (visit == 1) Vexlin::RecordNewPlay();
        if (visit == 3) GameplayEvents::SendGameStartedEvent();
        ShowStartScreenAgain();
        offered.push_back(drive::CanPress("ArmySizeButton"));
    }
    EXPECT_THAT(offered, ElementsAre(false, false, true, false));

    rules.levelCapSettings->maxLevel = 1;
    UpgradeManager::Instance()->UpdateUpgrade(UpgradeNames::ARMY_SIZE, rules);
    ShowStartScreenAgain();
    // However often the button is pressed, the level must not pass the new cap of 1 once the video
    // has had time to end.
    Hammer("ArmySizeButton");
    m_game->Wait(10);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel(UpgradeNames::ARMY_SIZE), 1);
    EXPECT_EQ(engine::World::Get().Root().FindDescendant("ArmySizeButton")->Get<VXCore::UIAnimator>()->GetCurrentAnim(),
              "Max");
}

TEST_F(ScreensTest, EveryTextOfEveryScreenIsFound) {
    StartWith(10, true);
    const auto expectTexts = [] {
        EXPECT_THAT(drive::VisibleTexts(), testing::Each(Not(testing::ContainsRegex("KEY NOT FOUND|[{]0"))));
    };
    Tap("SettingsButton");
    m_game->Wait(0.5);
    expectTexts();
    m_game->Back();
    for (const Status status : {Status::PIP_FAIL, Status::PIP_WIN, Status::LEVEL_COMPLETE}) {
        ShowResults(status);
        expectTexts();
    }
}

} // namespace
