/*
 * Plays the game from its home screen and checks how the army is sized, armed, extended with
 * rewarded units and dressed in formations and cosmetics, and how the bank pays for it. The tests
 * change the live settings, or plant values in the save, and then let the managers act on them.
 * Some managers take new settings when the update event is sent, and the standing army takes a new
 * size with the next stage, so the order of change, announcement and fight matters. Results are
 * read back from the save, from the managers and from what stands on the field, often at extreme
 * values.
 */
#include "battle/agents/flock_manager.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "content/rewards/formations.h"
#include "game/cosmetics/cosmetic_manager.h"
#include "game/cosmetics/formation_manager.h"
#include "game/progress/friendly_player_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "game/widgets/upgrade_button.h"
#include "settings/game_settings_events.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArmyTest : public PlayTest {
protected:
    ArmyTest() { StartAtHome(); }

    // Gives one digit per soldier in index order, with 0 for a soldier that has no entry. The
    // string can be read by position only while the levels stay below 10.
    static std::string WeaponLevels() {
        std::string levels;
        for (int i = 0; i < ProjectUpgradeManager::GetArmyNumber(); ++i) {
            levels += std::to_string(Vexlin::GetInt(BucketUpgrades::ARMY_WEAPONS, 0, std::to_string(i)));
        }
        return levels;
    }
    static void AnnounceSettings() { VXGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent(); }
    /// With coins, on the start screen's card.
    void BuyArmyLevel() {
        // A second press soon after the first is taken for a double tap.
        m_game->Wait(UpgradeButton::DOUBLE_TAP_TIME * 2);
        Tap("ArmySizeButton");
    }
    static FormationManager& Formations() { return *FormationManager::Instance(); }
    static CosmeticManager& Cosmetics() { return *CosmeticManager::Instance(); }
};

TEST_F(ArmyTest, EachWeaponPurchaseRearmsAShareAndRecruitsGetTheNewest) {
    Settings().gameplaySettings->unitsUpgradedByWeapon = 3;
    // Grants the difference, so that the army has seven soldiers whatever size it starts with.
    Grant(UpgradeNames::ARMY_SIZE, 7 - ProjectUpgradeManager::GetArmyNumber());
    Grant(UpgradeNames::WEAPON, 1);
    EXPECT_EQ(WeaponLevels(), "1110000");
    // The recruit gets weapon level 1, the newest, though four older soldiers still have level 0.
    Grant(UpgradeNames::ARMY_SIZE, 1);
    EXPECT_EQ(WeaponLevels(), "11100001");
    // Seven levels are added rather than nine. That fits steps of at most three soldiers: 3 to 5
    // reach level 1, then 6 alone, as the last one behind, and then 0 to 2 reach level 2.
    Grant(UpgradeNames::WEAPON, 3);
    EXPECT_EQ(WeaponLevels(), "22211111");

    // A share of 0 means everybody: the weapon has been bought 1 + 3 + 1 times, so all eight
    // soldiers jump to 5, whatever they had.
    Settings().gameplaySettings->unitsUpgradedByWeapon = 0;
    Grant(UpgradeNames::WEAPON, 1);
    EXPECT_EQ(WeaponLevels(), "55555555");
}

TEST_F(ArmyTest, UnitsAreOfferedInTurnUntilThePlayerHasEnough) {
    auto& offers = *Settings().gameplaySettings->extraUnitsSettings;
    offers.levelsToOfferUpgrade = {0, 5, 9};
    offers.orderOfUpgrades = {0, 1};
    // In the order, 0 stands for cavalry and 1 for an archer. The three offer levels outnumber the
    // order's two entries, so the third offer starts the order again and gives cavalry. A level
    // that is not listed, such as 4, gives an empty id.
    offers.maxNumberOfCavalryForPlayer = 2;
    FriendlyPlayerManager& army = *FriendlyPlayerManager::Instance();
    for (const auto& [fightsWon, unit] : {std::pair(0, "cavalry"), {4, ""}, {5, "archer"}, {9, "cavalry"}}) {
        EXPECT_EQ(army.GetClientIDOfUnitAtLevel(fightsWon), unit);
    }

    // Two saved cavalry meet the limit of two, so the check offers nothing. Raising the limit to
    // three below makes the same check open the pop-up.
    Vexlin::SetInt(BucketGameplay::NUM_REWARDED_UNITS, 2, "cavalry");
    army.CheckNextUnlock();
    EXPECT_THAT(drive::PopUpNames(), IsEmpty());
    offers.maxNumberOfCavalryForPlayer = 3;
    army.CheckNextUnlock();
    EXPECT_THAT(drive::PopUpNames(), ElementsAre("PopUpRewardUnit"));

    // Taken before the claim, so that the reward is seen to join the army already standing and not
    // just the saved count.
    const int soldiers = drive::GetStanding().m_living[0];
    Hammer("ClaimButton");
    m_game->Until("PlayButton");
    EXPECT_EQ(Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, "cavalry"), 3);
    EXPECT_EQ(drive::GetStanding().m_living[0], soldiers + 1);

    // With an empty order there is no turn to take, so level 5, which gave an archer above, gives
    // an empty id.
    offers.orderOfUpgrades = {};
    EXPECT_EQ(army.GetClientIDOfUnitAtLevel(5), "");
}

TEST_F(ArmyTest, ASaveCountingMoreRewardedUnitsThanAPlayerCanWinFieldsTheMostAndFights) {
    for (const char* unit : {"archer", "cavalry"}) Vexlin::SetInt(BucketGameplay::NUM_REWARDED_UNITS, INT32_MAX, unit);
    // Quitting and starting again makes the game build its army from the planted counts.
    Quit();
    StartAtHome();
    const auto& offers = *Settings().gameplaySettings->extraUnitsSettings;
    const int army = ProjectUpgradeManager::GetArmyNumber() + offers.maxNumberOfArchersForPlayer +
                     offers.maxNumberOfCavalryForPlayer;
    EXPECT_EQ(drive::GetStanding().m_living[0], army);
    EXPECT_EQ(std::ssize(FlockManager::Instance()->GetCavalryInTeam(0)), offers.maxNumberOfCavalryForPlayer);
    // A reward that comes when the army is full brings nobody.
    TeamsManager::Instance()->AddUnitToFriendlyArmy(TeamsManager::ARCHER_CLIENT_ID);
    EXPECT_EQ(drive::GetStanding().m_living[0], army);

    // The limit applies to the units fielded, not to the save: after the refused reward and a
    // whole fight the counts are unchanged, and they have not wrapped past INT32_MAX.
    Fight();
    for (const char* unit : {"archer", "cavalry"}) {
        EXPECT_EQ(Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, unit), INT32_MAX) << unit;
    }
}

TEST_F(ArmyTest, TheRewardedUnitsFieldedKeepWithinWhatAPlayerCanWinAndTheArmyCeiling) {
    constexpr int MOST = ProjectUpgradeManager::MAX_ARMY_SIZE;
    // A reference to the settings' own pointer, so assigning to it in the loop changes what the
    // game reads. The copy in shipped keeps the original object alive as the source for each case.
    auto& offers = Settings().gameplaySettings->extraUnitsSettings;
    const auto shipped = offers;
    const struct {
        bool m_offered;
        // The limit set for both kinds of unit; it goes unused in the cases that offer nothing.
        int m_most;
        int m_saved;
        int m_fielded;
    } cases[] = {
        {true, 5, 3, 3},
        {true, 5, INT32_MAX, 5},
        {true, INT32_MAX, INT32_MAX, MOST},
        // Units won before the settings stopped offering them still fight.
        {false, 0, 3, 3},
        {false, 0, INT32_MAX, MOST},
    };
    for (const auto& test : cases) {
        offers = test.m_offered ? std::make_shared<VXGameSettings::ExtraUnitSettings>(*shipped) : nullptr;
        if (offers) offers->maxNumberOfArchersForPlayer = offers->maxNumberOfCavalryForPlayer = test.m_most;
        for (const char* unit : {"archer", "cavalry"})
            Vexlin::SetInt(BucketGameplay::NUM_REWARDED_UNITS, test.m_saved, unit);
        // No weapons means no ordinary soldiers are asked for. The ceiling holds for each kind by
        // itself: a case that expects MOST finds that many archers and that many cavalry in the
        // same list.
        const auto army = TeamsManager::SpawnableDataFromWeapons({});
        for (const char* unit : {"archer", "cavalry"}) {
            EXPECT_EQ(std::ranges::count(army, std::string(unit), &UnitSpawnData::UnitType), test.m_fielded)
                << unit << " in case " << &test - cases;
        }
    }
}

TEST_F(ArmyTest, AnArmySizeIsCutToBetweenNoneAndTheCeilingWhateverFloatItIs) {
    constexpr int MOST = ProjectUpgradeManager::MAX_ARMY_SIZE;
    auto rules = *Settings().upgrades->armyUpgradeSettings;
    // At level 1 the value is the initial one plus one increase.
    Grant(UpgradeNames::ARMY_SIZE, 1);
    // The sum has to be cut before it becomes an int, because converting a float outside the int's
    // range is undefined in C++. The first case shows that a fraction is dropped and not rounded.
    // NaN fails every ordered comparison, so a plain pair of limits could let it through; it has
    // to count as 0.
    const struct {
        float m_initial;
        float m_increase;
        int m_soldiers;
    } cases[] = {
        {MOST - 0.5f, 0, MOST - 1},
        {MOST + 1.0f, 0, MOST},
        {1e20f, 0, MOST},
        {INFINITY, 0, MOST},
        {NAN, 0, 0},
        {-1, 0, 0},
        {-1e20f, 0, 0},
        {2, -3e38f, 0},
        {-INFINITY, 0, 0},
    };
    for (const auto& test : cases) {
        rules.value->initialValue = test.m_initial;
        rules.value->increaseValue = test.m_increase;
        UpgradeManager::Instance()->UpdateUpgrade(UpgradeNames::ARMY_SIZE, rules);
        EXPECT_EQ(ProjectUpgradeManager::GetArmyNumber(), test.m_soldiers)
            << test.m_initial << " + " << test.m_increase;
    }
}

TEST_F(ArmyTest, ANegativeArmySizeSellsLevelsOfNobodyAndTheEmptyArmyStillFightsAndTakesRewards) {
    Settings().upgrades->armyUpgradeSettings->value->initialValue = -1e20f;
    AnnounceSettings();
    SimpleBank::Instance()->OverrideMoney(1000);
    for (int i = 0; i < 2; ++i) BuyArmyLevel();
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel(UpgradeNames::ARMY_SIZE), 2);
    // These are the indices that arithmetic on an army of nobody could arrive at: one below zero,
    // and the largest int. Reading back the default of -1 shows that no weapon was saved under
    // either.
    for (const char* soldier : {"-1", "2147483647"}) {
        EXPECT_EQ(Vexlin::GetInt(BucketUpgrades::ARMY_WEAPONS, -1, soldier), -1) << "armed soldier " << soldier;
    }

    // The next stage brings the army that the settings ask for: nobody.
    Fight();
    ReturnHome();
    EXPECT_EQ(drive::GetStanding().m_living[0], 0);
    Fight();
    ReturnHome();

    auto& offers = *Settings().gameplaySettings->extraUnitsSettings;
    // Puts the offer at the progress the two fights have just reached, so the next check finds it
    // due.
    offers.levelsToOfferUpgrade = {Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0)};
    offers.orderOfUpgrades = {0};
    FriendlyPlayerManager::Instance()->CheckNextUnlock();
    Hammer("ClaimButton");
    m_game->Until("PlayButton");
    EXPECT_EQ(Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, "cavalry"), 1);
    // The field held nobody before the claim, so the rewarded rider is the whole army.
    EXPECT_EQ(drive::GetStanding().m_living[0], 1);
}

TEST_F(ArmyTest, TheArmyCardSellsNoLevelPastTheCeiling) {
    constexpr int MOST = ProjectUpgradeManager::MAX_ARMY_SIZE;
    // Two levels below the ceiling, so the two purchases below just reach it.
    Settings().upgrades->armyUpgradeSettings->value->initialValue = MOST - 2;
    AnnounceSettings();
    // The fight makes the army on the field take the announced size before any level is bought.
    Fight();
    ReturnHome();
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    // The costs are read before buying, for the steps from level 0 and level 1; the coins left at
    // the end must differ from 1000 by exactly this sum.
    const int64_t twoLevels =
        upgrades.GetCost(UpgradeNames::ARMY_SIZE, 0) + upgrades.GetCost(UpgradeNames::ARMY_SIZE, 1);
    SimpleBank::Instance()->OverrideMoney(1000);
    for (int i = 0; i < 2; ++i) BuyArmyLevel();
    EXPECT_THAT(drive::VisibleTexts(), testing::IsSupersetOf({"MAX", "150 soldiers"}));
    EXPECT_FALSE(drive::CanPress("ArmySizeButton"));

    m_game->Wait(UpgradeButton::DOUBLE_TAP_TIME * 2);
    // Presses the spot on the screen, because the button already reports that it cannot be
    // pressed. The touch must neither take coins nor raise the level.
    m_game->Press(drive::FindControl("ArmySizeButton").m_centre);
    m_game->Wait(1);
    EXPECT_EQ(Coins(), 1000 - twoLevels);
    EXPECT_EQ(upgrades.GetLevel(UpgradeNames::ARMY_SIZE), 2);
    EXPECT_EQ(drive::GetStanding().m_living[0], MOST);
}

TEST_F(ArmyTest, TheAuthoredFormationsAreInTheOrderOfTheBuiltInSettings) {
    std::vector<std::string> authored;
    for (const CosmeticData& cosmetic : content::FormationCosmetics()) authored.push_back(cosmetic.clientID);
    EXPECT_EQ(authored, CosmeticManager::SortCosmeticOrder());
    EXPECT_EQ(Formations().GetCurrentFormationClientID(), authored.front());
    EXPECT_TRUE(Formations().HasUnlockedFormation(authored.front()));
    EXPECT_EQ(Formations().NumberOfFormationsUnlocked(), 1);
}

TEST_F(ArmyTest, CyclingSkipsLockedFormationsAndARestartAnnouncesTheSelectedOne) {
    const auto ids = CosmeticManager::SortCosmeticOrder();
    // As an older save has them.
    Vexlin::SetList(BucketUpgrades::UNLOCKED_FORMATIONS, std::vector{ids[3], ids[6]});
    Quit();
    StartAtHome();

    std::vector<std::string> announced;
    const auto listening = GameplayEvents::FormationChanged.Listen([&](auto id) { announced.push_back(id); });
    // From the first formation the four steps give 3, 6, 0 and 3: the first one counts as unlocked
    // though the planted list leaves it out. The fifth announcement comes from the restart and
    // repeats the selected 3.
    for (int i = 0; i < 4; ++i) Formations().FormationChanged();
    Quit();
    StartAtHome();
    EXPECT_THAT(announced, ElementsAre(ids[3], ids[6], ids[0], ids[3], ids[3]));

    // An index past the end selects the last formation instead of reading outside the list.
    Vexlin::SetInt(BucketUpgrades::FORMATION_INDEX, 99);
    EXPECT_EQ(Formations().GetCurrentFormationClientID(), ids.back());
}

TEST_F(ArmyTest, WithoutThePrizeBoxFormationsAreOfferedByLevelOneAtATime) {
    Settings().gameplaySettings->prizeBoxSettings = nullptr;
    AnnounceSettings();
    Formations().CheckNextUnlock();
    EXPECT_THAT(drive::PopUpNames(), IsEmpty());

    // A level far beyond the start makes an offer due, yet one check and one claim bring the count
    // from 1 to 2 and unlock just the second formation of the settings.
    GameProgressManager::Instance()->OverrideLevel(1000);
    Formations().CheckNextUnlock();
    Hammer("ClaimButton");
    EXPECT_EQ(Formations().NumberOfFormationsUnlocked(), 2);
    EXPECT_TRUE(Formations().HasUnlockedFormation(Settings().formationSettings->formations[1].formationClientID));
}

TEST_F(ArmyTest, CosmeticsDroppedByOneSettingsUpdateReturnWithTheNext) {
    auto& order = Settings().gameplaySettings->cosmeticSettings->cosmeticOrder;
    // A full copy, since order refers to the live list that is cut and renumbered below. Assigning
    // it back restores both the dropped entries and the changed order number.
    const auto all = order;
    Formations().UnlockFormation(all[1].clientID);
    Formations().UnlockFormation(all[5].clientID);
    order.resize(2);
    // Sorts the first of the two remaining cosmetics behind the second.
    order[0].order = 99;
    AnnounceSettings();
    EXPECT_EQ(Cosmetics().GetNextCosmeticID(), all[1].clientID);
    EXPECT_EQ(Cosmetics().GetPreviousCosmeticID(), all[0].clientID);
    // This id is among those just dropped, so the unlock is refused with a log line.
    Cosmetics().UnlockItemWithClientID(all[7].clientID, true);
    EXPECT_THAT(m_log.Text(), testing::HasSubstr(all[7].clientID + "  is not a valid unlock id"));

    order = all;
    AnnounceSettings();
    EXPECT_EQ(Cosmetics().GetAllCosmeticsInGame(false).size(), all.size());
    Cosmetics().CycleForwardsThroughCosmetics();
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), all[0].clientID);
}

TEST_F(ArmyTest, TheBankRefusesWhatItCannotPayAndNeverWraps) {
    SimpleBank& bank = *SimpleBank::Instance();
    bank.OverrideMoney(10);
    EXPECT_FALSE(bank.Purchase(11));
    EXPECT_TRUE(bank.Purchase(10));
    // The lowest 64-bit value has no positive counterpart, so subtracting it as a price would
    // overflow. The balance must stay at 0.
    bank.Purchase(INT64_MIN);
    EXPECT_EQ(bank.Money(), 0);
    // The second addition would pass the largest value; the balance has to stay there instead of
    // turning negative.
    for (int i = 0; i < 2; ++i) bank.AddMoney(INT64_MAX);
    m_game->Wait(1);
    EXPECT_EQ(bank.Money(), INT64_MAX);
}

} // namespace
