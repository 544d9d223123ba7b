/*
 * Plays the campaign through its own buttons and compares the standing, meaning level, stage,
 * living agents and coins, around fights, restarts and changes of level. Expected enemies and
 * rewards are mostly read from the loaded level data, so they have to be read while the right
 * stage is current. Objects are also counted in the world itself, which shows units, arrows or
 * castles that outlive their stage. Settings, saved counters and level data are changed before the
 * step that reads them.
 */
#include "battle/agents/flock_agent_pawn.h"
#include "battle/castle/castle.h"
#include "battle/gameplay_events.h"
#include "battle/units/arrow.h"
#include "battle/units/cavalry.h"
#include "game/game_manager.h"
#include "game/levels/level_manager.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "support/play_test.h"

namespace {

using drive::GetStanding;
using testing::HasSubstr;

class CampaignTest : public PlayTest {
protected:
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    // Each unit entry of a stage's chunk stands for one enemy. A stage past the last one throws
    // from `at`.
    static int EnemiesOfStage(int stage) { return std::ssize(Levels().ActiveLevel()->chunks.at(stage).units); }

    // Searches the tree from the root instead of asking a manager, so an object that its manager
    // has let go of but that still exists is counted.
    template <class T>
    static int CountOf() {
        return std::ssize(engine::World::Get().Root().GetAllInChildren<T>(true));
    }

    // Ends on the start screen of the given level. It is used from the start screen as well as in
    // the middle of a fight.
    void JumpToLevel(int level) {
        // As the results screen does: the new level brings its own start screen.
        GameManager::Instance()->ShowGameScreen(true);
        Levels().LoadAlternativeLevel(level);
        ReturnHome();
    }
};

TEST_F(CampaignTest, AWholeLevelLeadsToTheNextCastle) {
    StartAtHome();
    Grant(UpgradeNames::ARMY_SIZE, 8);
    const int stages = Levels().GetLevelChunkCount();
    const int army = ProjectUpgradeManager::GetArmyNumber();
    // Copied, because the last win replaces the active level, while the theme is still needed to
    // look up the saved castle.
    const std::string theme = Levels().ActiveLevel()->background_theme_prefab_id;
    // A Ref turns empty when its castle is destroyed, which the check after the last stage relies
    // on.
    const engine::Ref firstCastle = Levels().GetActiveCastle();

    for (int stage = 0; stage < stages; ++stage) {
        ASSERT_EQ(GetStanding().m_stage, stage);
        // The player's army comes first, the enemies second. The army is whole again at each
        // stage, whatever the last fight cost.
        EXPECT_EQ(GetStanding().m_living, (std::array{army, EnemiesOfStage(stage)}));
        EXPECT_EQ(CountOf<FlockAgentPawn>(), army + EnemiesOfStage(stage)) << "the last stage's fallen must be gone";
        // Worked out before the fight, because winning moves the stage on and the next stage has a
        // reward of its own.
        const int64_t expected = Coins() + Levels().GetTotalRewardOfPip();
        Fight();
        // Pressed repeatedly, yet the balance below allows for one payment only.
        Hammer("CollectButton");
        m_game->Until("StartScreen");
        EXPECT_EQ(Coins(), expected);
        ReturnHome();
    }

    EXPECT_EQ(GetStanding().m_level, 1);
    EXPECT_EQ(GetStanding().m_stage, 0);
    EXPECT_EQ(CountOf<FlockAgentPawn>(), army + EnemiesOfStage(0));
    EXPECT_FALSE(firstCastle);
    EXPECT_EQ(CountOf<Castle>(), 1);
    // The saved index is that of the castle just beaten, the theme's first. A missing entry would
    // give -1.
    EXPECT_EQ(Vexlin::GetInt(BucketGameplay::ENVIRONMENT_CASTLE_SEEN, -1, theme), 0);
}

TEST_F(CampaignTest, EachThemeTakesItsCastlesInTurnStartingFromTheFirst) {
    StartAtHome();
    const std::string theme = Levels().ActiveLevel()->background_theme_prefab_id;
    // Each theme has two castles; an index that no castle has any more starts the turn again.
    for (const auto& [seen, castle] : {std::pair{-1, "Castle0"}, {0, "Castle1"}, {1, "Castle0"}, {7, "Castle0"}}) {
        // The saved value is the last castle beaten and the next one follows it: -1 leads to 0 and
        // 0 to 1, while 1 and 7 have no successor and lead back to 0.
        Vexlin::SetInt(BucketGameplay::ENVIRONMENT_CASTLE_SEEN, seen, theme);
        // Loads the same level again, so the theme stays and only the castle is chosen anew.
        JumpToLevel(GetStanding().m_level);
        EXPECT_EQ(Levels().GetActiveCastle()->Owner().m_name, castle) << seen;
    }
    EXPECT_EQ(Vexlin::GetInt(BucketGameplay::ENVIRONMENT_CASTLE_SEEN, -1, theme), 7) << "saved only once it is beaten";
}

TEST_F(CampaignTest, ALostFightPaysItsShareAndIsFoughtAgain) {
    StartAtHome();
    // A level far beyond the starting army, so that the fight is lost.
    JumpToLevel(25);
    const auto before = GetStanding();
    Settings().economySettings->baseRewardPerRound = 27;
    Settings().economySettings->percentageOfPipWhenLost = 50;

    Fight();
    ASSERT_EQ(GetStanding().m_living[0], 0);
    Hammer("CollectButton");
    ReturnHome();
    // Half of 27 is 13.5, which pays 14.
    EXPECT_EQ(Coins(), 14);
    EXPECT_EQ(GetStanding().m_stage, before.m_stage);
    EXPECT_EQ(GetStanding().m_living, before.m_living);
    EXPECT_EQ(CountOf<FlockAgentPawn>(), before.m_living[0] + before.m_living[1]);
    // The same army meets the same enemies, so the repeat is lost as well.
    EXPECT_FALSE(drive::Autoplay(*m_game, 1, false).at(0).m_won);
}

TEST_F(CampaignTest, ARestartResumesWithTheSameStageArmyAndCoins) {
    StartAtHome();
    Grant(UpgradeNames::ARMY_SIZE, 4);
    ASSERT_TRUE(drive::Autoplay(*m_game, 1, false).at(0).m_won);
    const auto afterFight = GetStanding();

    StartAtHome();
    EXPECT_EQ(GetStanding(), afterFight) << "collecting saves, so even a kill loses nothing";

    SimpleBank::Instance()->AddMoney(1000);
    Tap("ArmySizeButton");
    m_game->Wait(1);
    const auto afterPurchase = GetStanding();
    ASSERT_EQ(afterPurchase.m_living[0], afterFight.m_living[0] + 1);
    // This restart follows a Quit, whereas the one above comes straight after a collect.
    Quit();
    StartAtHome();
    EXPECT_EQ(GetStanding(), afterPurchase);
}

TEST_F(CampaignTest, HammeringAButtonBuysOrStartsOnce) {
    StartAtHome();
    // The bank holds exactly the price of one level, so a second purchase would show in the level
    // or in the balance.
    SimpleBank::Instance()->AddMoney(UpgradeManager::Instance()->GetCost(UpgradeNames::ARMY_SIZE));
    Hammer("ArmySizeButton");
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel(UpgradeNames::ARMY_SIZE), 1);
    EXPECT_EQ(Coins(), 0);

    int battles = 0;
    const auto counting = GameplayEvents::BattleStart.Listen([&] { ++battles; });
    Hammer("PlayButton");
    // Runs the fight to its end, so that a second start arriving late would be counted too.
    m_game->Until("LevelCompleteScreen");
    EXPECT_EQ(battles, 1);
}

TEST_F(CampaignTest, AnalyticsHearsOfUpgradesAndOfEachFight) {
    StartAtHome();
    // Read before the grant, as this is the price of the level about to be bought.
    const int64_t cost = UpgradeManager::Instance()->GetCost(UpgradeNames::ARMY_SIZE);
    Grant(UpgradeNames::ARMY_SIZE, 1);
    EXPECT_THAT(Events("upgrade_pressed"),
                testing::ElementsAre(HasSubstr(fmt::format("upgrade_armysize upgrade_cost={} upgrade_level=1", cost))));

    const int reward = Levels().GetTotalRewardOfPip();
    Fight();
    const auto stats = Events("tarnwick_game_over_stats");
    ASSERT_EQ(stats.size(), 1u);
    // The time is in one or two digits with no leading zero, so 0 fails and so does 100.
    EXPECT_THAT(stats[0], testing::ContainsRegex("level_number=0 status=complete time=[1-9][0-9]? formation_id="));
    // The balance is still 0 although the reward is named: the event goes out before the coins are
    // collected.
    EXPECT_THAT(stats[0], HasSubstr(fmt::format("size_level=1 power_level=0 offline_level=0 currency_earned={} "
                                                "currency_balance=0 enemy_number={}",
                                                reward, EnemiesOfStage(0))));
}

TEST_F(CampaignTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [&](const char* directory) {
        // Each run gets a directory of its own, so the second does not continue the first one's
        // save.
        m_settings.m_platform.m_dataDirectory = m_directory.Path() / directory;
        Start();
        return drive::Autoplay(*m_game, 2, false);
    };
    const auto first = play("first");
    EXPECT_EQ(play("second"), first);
}

TEST_F(CampaignTest, ALevelTornDownInMidFightLeavesNoUnitOrArrowBehind) {
    StartAtHome();
    // Set before the jump, since the army is built with the level. Archers bring the arrows to
    // look for.
    for (const char* unit : {"archer", "cavalry"}) Vexlin::SetInt(BucketGameplay::NUM_REWARDED_UNITS, 2, unit);
    JumpToLevel(25);
    Tap("PlayButton");
    ASSERT_TRUE(m_game->RunUntil([] { return CountOf<Arrow>() > 0; }));

    // Without rewarded units the new level has no cavalry of its own, so any that is found was
    // left behind.
    for (const char* unit : {"archer", "cavalry"}) Vexlin::SetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, unit);
    JumpToLevel(0);
    EXPECT_EQ(CountOf<Arrow>() + CountOf<Cavalry>(), 0);
    EXPECT_EQ(CountOf<FlockAgentPawn>(), ProjectUpgradeManager::GetArmyNumber() + EnemiesOfStage(0));
}

TEST_F(CampaignTest, AnEmptyLevelIsSkippedAndAnUnknownThemeOrUnitStillPlays) {
    StartAtHome();
    // The level data is changed in place before the jump loads it.
    Levels().GetDataForLevel(1)->chunks.clear();
    const auto odd = Levels().GetDataForLevel(2);
    odd->background_theme_prefab_id = "moon";
    odd->chunks[0].units[0].unit_template_id = "dragon";

    JumpToLevel(1);
    EXPECT_EQ(GetStanding().m_level, 2);
    EXPECT_THAT(m_log.Text(), HasSubstr("level 1 has no chunks"));
    EXPECT_NE(Levels().GetActiveCastle(), nullptr);
    // The unit with the unknown name still counts as a living enemy, so it is replaced and not
    // dropped.
    EXPECT_EQ(GetStanding().m_living[1], EnemiesOfStage(0));
}

} // namespace
