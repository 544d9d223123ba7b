/*
 * Plays arrows and cavalry in a small arena with one soldier a side. The fixtures spawn the armies
 * and put the soldiers where they are wanted, and the tests then step the arena and read health,
 * position and parentage from the pawns. Units are found through FlockManager, so the armies must
 * be spawned before a soldier or a horse is asked for. Refs to arrows and horses turn false once
 * the object is destroyed, which is how removal is checked.
 */
#include <gmock/gmock.h>

#include "battle/agents/flock_manager.h"
#include "battle/gameplay_events.h"
#include "battle/units/arrow.h"
#include "battle/units/cavalry.h"
#include "bench/arena.h"
#include "content/weapons/weapons.h"
#include "core/facade/vexlin.h"
#include "settings/game_settings.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

// Gives member 0 of the team, and dereferences the result unchecked, so that member must exist.
FlockAgentPawn& Soldier(int team) {
    return *FlockManager::Instance()->GetTeamMember(team, 0, false);
}

/// Two soldiers who stand still, far up the road, so that one can shoot at the other.
class ArrowTest : public testing::Test {
protected:
    ArrowTest() {
        m_arena.SpawnArmies();
        m_arena.Wait(0.5);
    }

    /// From inside the archer's own chest.
    Ref<Object> Shoot(int team, bool willHit) {
        Object& arrow = Instantiate(content::BuildArrow, nullptr, {Soldier(team).GetPosition() + UP});
        // The xor turns team 0 into 1 and 1 into 0, so the target is the soldier on the other
        // side.
        arrow.Get<Arrow>()->MoveToTarget(Soldier(team), Soldier(team ^ 1), willHit);
        return arrow;
    }

    // Declared before the arena, so that it is already capturing while the arena is built and
    // still there while it is torn down.
    LogCapture m_log;
    bench::Arena m_arena{{.m_army = 1, .m_enemies = 1}};
};

TEST_F(ArrowTest, ArcsStraightAtItsTargetHurtsOnceSticksAndIsRemoved) {
    for (const int team : {0, 1}) {
        const auto arrow = Shoot(team, true);
        const Vec3 from = Soldier(team).GetPosition(), to = Soldier(team ^ 1).GetPosition();
        float highest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            m_arena.Step();
            const Vec3 at = Flat(arrow->Position());
            // The way from the archer to the arrow and on to the target may be at most 2 longer
            // than the straight line, which keeps the arrow inside a thin ellipse around it.
            // Height is flattened out here and checked on its own below.
            ASSERT_LT(glm::distance(from, at) + glm::distance(at, to), glm::distance(from, to) + 2);
            highest = std::max(highest, arrow->Position().y);
        }
        EXPECT_THAT(highest, testing::FloatNear(2, 0.4f));
        // Both start with 3. The first arrow takes the enemy to 2 and leaves our soldier at 3; by
        // the end of the second round each has been hit once and both stand at 2.
        EXPECT_EQ(Soldier(team).Health(), team == 0 ? 3 : 2);
        EXPECT_EQ(Soldier(team ^ 1).Health(), 2);
        EXPECT_TRUE(arrow->IsWithin(*Soldier(team ^ 1).RagdollHips()));
        m_arena.Wait(Arrow::DESTROY_TIME);
        EXPECT_FALSE(arrow);
    }
}

TEST_F(ArrowTest, AMissStaysInTheGroundUntilTheStageIsReset) {
    const auto arrow = Shoot(0, false);
    // The target is moved aside after the shot, so the arrow has already been given its course.
    // The wait then covers the flight and the time after which an arrow that hit would be gone.
    Soldier(1).Owner().SetPosition(Soldier(1).GetPosition() + RIGHT * 4.0f);
    m_arena.Wait(2 + Arrow::DESTROY_TIME);
    ASSERT_TRUE(arrow);
    EXPECT_LT(arrow->Position().y, 0.2f);
    EXPECT_EQ(Soldier(1).Health(), 3);

    GameplayEvents::SendPipReset();
    m_arena.Step();
    EXPECT_FALSE(arrow);
}

/// One horse a side, and in the path of ours a friend and then an enemy, who both stand still.
class CavalryTest : public testing::Test {
protected:
    CavalryTest() {
        // Set before the armies are spawned and the charge begins.
        Vexlin::GetGameSettings()->gameplaySettings->cavalryDamagePercentIncrease = 150;
        m_arena.SpawnArmies();
        m_horse = FlockManager::Instance()->GetCavalry(0, 0);
        m_rider = m_horse->RiderPawn();
        m_horse->Owner().SetPosition(m_horse->Owner().Position() - RIGHT * 3.0f);
        for (const int team : {0, 1}) {
            // Our soldier stands 3 ahead of the horse and the enemy 6, both on the ground whatever
            // the height of the horse.
            Soldier(team).Owner().SetPosition(Flat(m_horse->Owner().Position()) + FORWARD * (3.0f + 3 * team));
        }
        m_arena.Wait(0.2);
        m_arena.StartBattle();
        // This has to follow StartBattle, so that idling is the last order the soldiers get.
        for (const int team : {0, 1}) Soldier(team).Owner().Get<FlockAIController>()->ChangeStateRemotely(IDLE);
    }

    using enum FlockAIController::BehaviourState;
    LogCapture m_log;
    bench::Arena m_arena{{.m_army = 1, .m_enemies = 1, .m_cavalry = 1}};
    Ref<Cavalry> m_horse;
    Ref<FlockAgentPawn> m_rider;
};

TEST_F(CavalryTest, TramplesOnlyEnemiesThenDropsItsRiderAndLeaves) {
    bool knockedDown = false;
    // A rider is invincible for as long as he is mounted, so the loop ends when he is thrown. The
    // time limit keeps a horse that never drops him from hanging the test.
    while (m_rider->IsInvincible()) {
        ASSERT_LT(m_arena.Seconds(), 5);
        m_arena.Step();
        // Gathered at each step, because the soldier may be on his feet again by the time the
        // rider falls.
        knockedDown |= Soldier(1).IsLyingDown();
    }
    EXPECT_TRUE(knockedDown);
    // One blow of 1.5 takes 3 down to 1.5. A second would leave nothing, so this also shows that
    // the horse hurts him once.
    EXPECT_EQ(Soldier(1).Health(), 1.5f);
    EXPECT_EQ(Soldier(0).Health(), 3);
    EXPECT_NEAR(m_rider->GetPosition().z, m_rider->BattleCentrePos().z + Cavalry::CHARGE_Z_OFFSET, 1);

    const double thrownAt = Time().m_now;
    while (Time().m_now < thrownAt + Cavalry::MAX_FLEE_TIME + 0.2) m_arena.Step();
    EXPECT_FALSE(m_horse);
    EXPECT_LT(m_rider->GetPosition().y, 0.3f);
}

TEST_F(CavalryTest, TheEnemysHorseDropsItsRiderTenShortOfTheCentreOnItsWay) {
    const Ref<FlockAgentPawn> rider = FlockManager::Instance()->GetCavalry(1, 0)->RiderPawn();
    while (rider->IsInvincible()) {
        ASSERT_LT(m_arena.Seconds(), 5);
        m_arena.Step();
    }
    // The offset is subtracted here and added for our horse, since the two sides charge towards
    // each other.
    EXPECT_NEAR(rider->GetPosition().z, rider->BattleCentrePos().z - Cavalry::CHARGE_Z_OFFSET, 1);
}

TEST_F(CavalryTest, ARiderWhoIsKnockedOffGetsUpAgain) {
    m_arena.Wait(0.3);
    m_rider->Owner().Get<FlockAIController>()->KnockDown();
    m_arena.Wait(0.2);
    EXPECT_TRUE(m_rider->IsLyingDown());
    EXPECT_FALSE(m_rider->Owner().IsWithin(m_horse->Owner()));
    m_arena.Wait(1.6);
    EXPECT_FALSE(m_rider->IsLyingDown());
}

TEST_F(CavalryTest, ARiderWhoIsKilledInTheSaddleIsLeftBehind) {
    m_arena.Wait(0.3);
    m_rider->Die();
    m_arena.Wait(1);
    // Pawn and ragdoll must stay together: if the horse carried off just one of them, a second of
    // riding would part them by more than 1.
    EXPECT_LT(glm::length(Flat(m_rider->GetPosition() - m_rider->RagdollHips()->Position())), 1);
}

} // namespace
