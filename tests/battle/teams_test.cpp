/*
 * Checks how the teams manager spawns, arranges, rewards and clears whole armies. Tests start
 * either from Spawn, which sets up both sides, or from an empty arena that they fill through
 * SpawnFriendlies and SpawnEnemies. Places are worked out from the spawn points, which must
 * outlive the units placed under them.
 */
#include "battle/units/cavalry.h"
#include "battle_test.h"
#include "game/levels/level_unit_manager.h"

using namespace engine;

namespace {

class TeamsTest : public BattleTest {
protected:
    static void ClearStage() {
        // The pawns of the stage have to be collected first, as the delete works on what was
        // collected.
        Teams().GetRefernceToLastChunkPawns();
        Teams().DeleteLastChunkPawns();
    }

    static void ExpectFormation(FormationType formation, int soldiers) {
        for (int member = 0; member < soldiers; ++member) {
            // The offset depends on the member's number and on the size of the group, so the count
            // passed in must be that of the soldiers now standing. Archers and cavalry are left
            // out of it.
            const Vec3 place =
                Teams().m_ragdollSpawnPoints[0]->Global().Apply(Teams().Offset(formation, member, soldiers));
            EXPECT_LT(glm::distance(Soldier(0, member).GetPosition(), place), 0.05f) << "member " << member;
        }
    }
};

TEST_F(TeamsTest, TheArmyReformsAndAnUnknownFormationIsAnArrow) {
    Spawn({.m_army = 9, .m_enemies = 1, .m_archers = 1, .m_cavalry = 1});
    GameplayEvents::SendFormationChanged("circle");
    m_arena->Wait(0.5);
    ExpectFormation(FormationType::CIRCLE, 9);

    // A member that is missing is skipped.
    Soldier(0, 8).Owner().Parent()->Destroy();
    m_arena->Step();
    GameplayEvents::SendFormationChanged("Box");
    m_arena->Wait(0.5);
    ExpectFormation(FormationType::ARROW, 8);
}

TEST_F(TeamsTest, AStageWithNoEnemyThatCanBeSpawnedIsWonAtOnce) {
    m_arena.emplace(bench::FightSettings());
    Teams().SpawnFriendlies(TeamsManager::WeaponSets(2));
    // The dragon has no template to spawn from: it is logged and left out, so the enemy team
    // counts zero living and the battle is won as soon as it starts.
    Teams().SpawnEnemies({{{"dragon", LevelUnitManager::Instance()->GetUnitTemplate("dragon")}}});
    EXPECT_TRUE(m_log.Contains("dragon"));
    EXPECT_EQ(Teams().TeamLivingCount(1), 0);
    m_arena->StartBattle();
    m_arena->Wait(0.1);
    EXPECT_EQ(m_arena->Won(), true);
    EXPECT_TRUE(Brain(Soldier(0)).IsState(FlockAIController::BehaviourState::CELEBRATE));
}

TEST_F(TeamsTest, OnlyAnEnemySoldierWithFarMoreHealthThanStrengthWearsAChampionsMark) {
    m_arena.emplace(bench::FightSettings());
    Teams().SpawnFriendlies(TeamsManager::WeaponSets(1));
    const Template& soldier = LevelUnitManager::Instance()->GetUnitTemplate("soldier");
    Teams().SpawnEnemies(
        std::vector<UnitSpawnData>{{.UnitType = "soldier", .UnitTemplate = soldier, .Health = 130, .Strength = 24},
                                   {.UnitType = "soldier", .UnitTemplate = soldier, .Health = 289, .Strength = 107}});
    // Health over strength decides it: 130 / 24 is about 5.4 and earns the mark, while 289 / 107
    // is about 2.7 and does not, although that soldier has more health.
    EXPECT_TRUE(Soldier(1, 0).m_championMark->IsActive());
    EXPECT_FALSE(Soldier(1, 1).m_championMark->IsActive());
    EXPECT_FALSE(Soldier(0, 0).m_championMark->IsActive());
}

TEST_F(TeamsTest, RewardedUnitsSpaceThemselvesOutAndComeBackWithTheNextSpawn) {
    m_arena.emplace(bench::FightSettings());
    const Vec3 start = Teams().m_ragdollSpawnPoints[0]->Position();
    const auto expectLines = [&] {
        m_arena->Wait(0.5);
        const auto horses = Flock().GetCavalryInTeam(0);
        ASSERT_EQ(horses.size(), 2u);
        // The horses may be listed in either order, so the smaller x is taken as the left one.
        const float left = std::min(horses[0]->Owner().Position().x, horses[1]->Owner().Position().x);
        EXPECT_NEAR(left, -7 + 14 / 3.0f, 0.01f);
        EXPECT_NEAR(horses[0]->Owner().Position().x, -horses[1]->Owner().Position().x, 0.01f);
        EXPECT_NEAR(horses[0]->Owner().Position().z, start.z + 5, 0.01f);
        EXPECT_LT(glm::distance(Flock().GetArcher(0, 0)->GetPosition(), {0, 0, start.z - 18}), 0.01f);
        // Placing the extra lines in front of and behind the army must leave the spawn point where
        // it was.
        EXPECT_EQ(Teams().m_ragdollSpawnPoints[0]->Position(), start);
    };
    // The unknown type in the middle is logged and skipped, and the cavalry after it is still
    // added.
    for (const char* type : {"cavalry", "archer", "dragon", "cavalry"}) Teams().AddUnitToFriendlyArmy(type);
    EXPECT_TRUE(m_log.Contains("Type dragon didnt match any known client IDS"));
    expectLines();
    // Or he would be no use against later enemies.
    EXPECT_EQ(Flock().GetArcher(0, 0)->AttackPower(), Flock().GetCavalry(0, 0)->RiderPawn()->AttackPower());

    ClearStage();
    Teams().SpawnFriendlies(TeamsManager::WeaponSets(3));
    // Three new soldiers, the archer and the two riders make six; the horses themselves are not
    // counted.
    EXPECT_EQ(Teams().TeamLivingCount(0), 6);
    expectLines();
}

TEST_F(TeamsTest, ClearingAStageLeavesNothingOfItsUnitsWhetherTheyAreMountedOrNot) {
    Spawn({.m_army = 2, .m_enemies = 2, .m_archers = 1, .m_cavalry = 2});
    // With one rider on the ground and the other still in the saddle, the clearing meets both
    // cases.
    Brain(*Flock().GetCavalry(0, 0)->RiderPawn()).KnockDown();
    m_arena->Wait(0.2);
    ClearStage();
    m_arena->Step();
    EXPECT_EQ(Flock().FlockSize(), 0);
    EXPECT_THAT(Teams().GetAllAlivePawns(), testing::IsEmpty());
    for (const auto& point : Teams().m_ragdollSpawnPoints) {
        ASSERT_TRUE(point);
        EXPECT_THAT(point->Children(), testing::IsEmpty());
    }
}

} // namespace
