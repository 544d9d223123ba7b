// What the shipped documents must give a player, whatever their exact numbers.
#include <map>
#include <set>

#include "battle/teams/formations.h"
#include "battle/weapons/weapon_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/server_level_data.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/friendly_player_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "support/play_test.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Starts the game once for each test, so the checks read the settings and levels as the running
// game holds them.
class BalanceTest : public PlayTest {
protected:
    BalanceTest() { StartAtHome(); }

    static auto Level(int index) { return LevelManager::Instance()->ServerData().GetLevel(index); }
    // Counts levels while their numbers run on from 1. Past the end the campaign repeats, so the
    // number drops and the loop stops: with 30 levels, index 30 gives level 21 again and not 31.
    static int LevelCount() {
        int count = 0;
        while (Level(count)->level_number == count + 1) ++count;
        return count;
    }
};

TEST_F(BalanceTest, TheCampaignGrowsFromADuelToFullArmiesAndRepeatsItsLastTenLevels) {
    const int levels = LevelCount();
    ASSERT_GE(levels, 30);
    EXPECT_EQ(Level(levels), Level(levels - 10));

    std::set<std::string> themes;
    // A list and not a set, because the order in which the kinds first appear is checked.
    std::vector<std::string> kindsAsMet;
    for (int index = 0; index < levels; ++index) {
        themes.insert(Level(index)->background_theme_prefab_id);
        EXPECT_THAT(Level(index)->chunks.size(), AllOf(Ge(3u), Le(5u))) << index;
        for (const auto& stage : Level(index)->chunks) {
            EXPECT_LE(stage.units.size(), 55u) << index;
            for (const auto& unit : stage.units) {
                if (!std::ranges::count(kindsAsMet, unit.unit_template_id)) kindsAsMet.push_back(unit.unit_template_id);
            }
        }
    }
    EXPECT_EQ(themes.size(), 3u);
    EXPECT_THAT(kindsAsMet, testing::ElementsAre("soldier", "archer", "cavalry"));
    // The opening stage has at most two enemies and the final one at least 40, which fixes both
    // ends of the growth.
    EXPECT_LE(Level(0)->chunks[0].units.size(), 2u);
    EXPECT_GE(Level(levels - 1)->chunks.back().units.size(), 40u);
}

TEST_F(BalanceTest, EveryWeaponUnitAndFormationIsWithinReach) {
    const auto& gameplay = *Settings().gameplaySettings;
    const auto& upgrades = *Settings().upgrades;
    const int armyCap = upgrades.armyUpgradeSettings->levelCapSettings->maxLevel;
    EXPECT_NEAR(UpgradeManager::Instance()->GetValue(UpgradeNames::ARMY_SIZE, armyCap), 50, 5);

    WeaponManager& weapons = *WeaponManager::Instance();
    // Index 0 is the weapon held before any purchase, so the highest level is one less than the
    // number of entries.
    const int bestWeapon = std::ssize(Settings().playerLevels) - 1;
    EXPECT_GE(bestWeapon, 7);
    // Every weapon level takes unitsUpgradedByWeapon purchases: with 7 levels and 10 units each,
    // the cap would have to be 70. A lower cap would leave soldiers without the best weapon, and a
    // higher one would sell levels that arm nobody.
    EXPECT_EQ(upgrades.weaponUpgradeSettings->levelCapSettings->maxLevel, bestWeapon * gameplay.unitsUpgradedByWeapon)
        << "the last purchase should arm the last soldier with the best weapon";
    // Starts at 1 so that every weapon can be compared with the one before it; an equal value
    // fails as well.
    for (int level = 1; level <= bestWeapon; ++level) {
        EXPECT_NE(weapons.GetWeaponOfLevel(level)->leftHandWeapon, nullptr) << level;
        EXPECT_GT(weapons.GetPower(level), weapons.GetPower(level - 1)) << level;
        EXPECT_GT(weapons.GetHealth(level), weapons.GetHealth(level - 1)) << level;
    }

    std::map<std::string, int> offers;
    // Plays through the campaign on paper, counting one win for every stage from 1 upwards, and
    // tallies which unit each win would offer.
    for (int level = 0, wins = 0; level < LevelCount(); ++level) {
        for (size_t stage = 0; stage < Level(level)->chunks.size(); ++stage) {
            ++offers[FriendlyPlayerManager::Instance()->GetClientIDOfUnitAtLevel(++wins)];
        }
    }
    // The campaign has to offer at least as many of a kind as the player may own, or the limit
    // could never be reached. A kind that is never offered counts as 0.
    EXPECT_GE(offers["archer"], gameplay.extraUnitsSettings->maxNumberOfArchersForPlayer);
    EXPECT_GE(offers["cavalry"], gameplay.extraUnitsSettings->maxNumberOfCavalryForPlayer);

    // A set, so a formation listed twice counts once and cannot make up for one that is absent. An
    // id that names no formation throws at value().
    std::set<FormationType> prizes;
    for (const auto& prize : gameplay.cosmeticSettings->cosmeticOrder) {
        prizes.insert(FormationFromClientID(prize.clientID).value());
    }
    EXPECT_EQ(std::ssize(prizes), static_cast<int>(FormationType::NUM_FORMATIONS));
    EXPECT_TRUE(PrizeManager::IsEnabled());
}

TEST_F(BalanceTest, TheFirstMinutesAreMostlyWinsAndAGrowingArmy) {
    // The bounds are loose so that small changes of balance pass: the first fight won, at least 6
    // of 10 in all, 6 more soldiers by the last fight and one weapon upgrade bought on the way.
    const auto fights = drive::Autoplay(*m_game, 10, false);
    EXPECT_TRUE(fights.front().m_won);
    EXPECT_GE(std::ranges::count(fights, true, &drive::Fight::m_won), 6);
    EXPECT_GE(fights.back().m_army, fights.front().m_army + 6);
    EXPECT_GT(UpgradeManager::Instance()->GetLevel(UpgradeNames::WEAPON), 0);
}

} // namespace
