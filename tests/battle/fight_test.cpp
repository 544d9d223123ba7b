/*
 * Plays whole fights in the arena and checks their outcome, their physics and the rules for
 * damage, targets and repulsion. A test spawns two armies, may place or kill soldiers by hand,
 * then steps the arena and reads pawns, brains and managers. Team 0 is ours and team 1 the enemy.
 * Several tests spawn again in a loop, which replaces the arena, so references to soldiers must be
 * fetched anew after each Spawn.
 */
#include "battle_test.h"

using namespace engine;

namespace {

using FightTest = BattleTest;

// Gathers the position of each ragdoll muscle's body. It serves both as the set of points to keep
// within bounds and as the fingerprint by which two fights are compared.
std::vector<Vec3> BodyParts() {
    std::vector<Vec3> parts;
    for (const auto& pawn : TeamsManager::Instance()->GetAllAlivePawns()) {
        for (const Muscle& muscle : pawn->GetPawnRagdoll().m_muscles)
            parts.push_back(muscle.m_body->Owner().Position());
    }
    return parts;
}

float HeadHeight(const FlockAgentPawn& pawn) {
    return pawn.m_ragdollHead->Position().y;
}

TEST_F(FightTest, EveryFightEndsWithItsBodiesOnTheFieldAndItsDeadLyingStill) {
    const bench::FightSettings fights[] = {
        {.m_army = 1, .m_enemies = 1},
        {.m_army = 1, .m_enemies = 30},
        {.m_army = 20, .m_enemies = 20},
        {.m_army = 12, .m_enemies = 12, .m_fps = 10},
        {.m_army = 10, .m_enemies = 10, .m_archers = 3, .m_cavalry = 3},
        {.m_army = 10, .m_enemies = 10, .m_archers = 3, .m_cavalry = 3, .m_fps = 20, .m_lowEnd = true},
    };
    for (const bench::FightSettings& fight : fights) {
        SCOPED_TRACE(testing::Message() << "fight " << &fight - fights);
        Spawn(fight);
        const Vec3 centre = Soldier(0).BattleCentrePos();
        for (m_arena->StartBattle(); m_arena->IsFighting(); m_arena->Step()) {
            // The bounds are checked after every step, not just at the end, so a body that flies
            // off and comes back is caught too.
            for (const Vec3& part : BodyParts()) {
                // Written so that a NaN fails.
                ASSERT_TRUE(part.y > -0.2f && part.y < 9 && glm::distance(part, centre) < 45)
                    << part.x << ", " << part.y << ", " << part.z << " at " << m_arena->Seconds();
            }
        }
        // Has to be an assertion that leaves the test, because the next line dereferences the
        // result. There a win for team 0 selects team 1 as the side that must have nobody left.
        ASSERT_TRUE(m_arena->Won().has_value());
        EXPECT_EQ(Teams().TeamLivingCount(*m_arena->Won() ? 1 : 0), 0);

        m_arena->Wait(5);
        for (const auto& pawn : Teams().GetAllAlivePawns()) {
            // Both checks are equalities, so they bind the living as well: a survivor must not be
            // resting and must hold his head at 0.7 or higher.
            EXPECT_EQ(pawn->GetPawnRagdoll().IsResting(), pawn->IsDead());
            EXPECT_EQ(HeadHeight(*pawn) < 0.7f, pawn->IsDead());
        }
    }
}

TEST_F(FightTest, TheSameSeedGivesTheSameFight) {
    const auto play = [&](uint64_t seed) {
        Spawn({.m_army = 8, .m_enemies = 8, .m_archers = 2, .m_cavalry = 2, .m_seed = seed});
        m_arena->StartBattle();
        m_arena->Wait(10);
        return BodyParts();
    };
    const auto first = play(7);
    // Seed 8 is played between the two fights on seed 7, so anything that one fight leaves behind
    // for the next would show up as a difference. The positions are compared exactly, without a
    // tolerance.
    EXPECT_FALSE(play(8) == first);
    EXPECT_TRUE(play(7) == first);
}

TEST_F(FightTest, ADuelOpensWithALeapThatHurtsOnceFloorsBothAndZoomsOnce) {
    Spawn({.m_army = 1, .m_enemies = 1});
    int zooms = 0;
    GameplayEvents::ZoomSlowDownActivated.Subscribe(*m_arena, [&] { ++zooms; });
    FlockAgentPawn &ours = Soldier(0), &theirs = Soldier(1);
    m_arena->StartBattle();

    ASSERT_TRUE(RunUntil([&] { return Brain(ours).IsState(FlockAIController::BehaviourState::JUMP_ATTACK); }));
    // The leap has to begin between 3.2 and 4 units from the enemy.
    EXPECT_NEAR(Brain(ours).DistanceToEnemy(), 3.6f, 0.4f);
    ASSERT_TRUE(RunUntil([&] { return ours.RagdollHips()->Position().y > 1.3f; }));
    ASSERT_TRUE(RunUntil([&] { return HeadHeight(ours) < 0.5f && HeadHeight(theirs) < 0.5f; }));
    EXPECT_TRUE(ours.IsLyingDown());
    ASSERT_TRUE(RunUntil([&] { return !ours.IsLyingDown(); }));
    EXPECT_GT(HeadHeight(ours), 0.8f);
    // A soldier starts with 3 health, so 2 means that the leap and the fall cost each of them a
    // single point. The wait below for a sum under 4 is thus a wait for the next hit.
    EXPECT_EQ(ours.Health(), 2);
    EXPECT_EQ(theirs.Health(), 2);

    ASSERT_TRUE(RunUntil([&] { return ours.Health() + theirs.Health() < 4; }));
    EXPECT_EQ(zooms, 1);
}

TEST_F(FightTest, TheRoundIsOverOnceAndOnlyAfterTheZoomEvenWhenBothLastSoldiersDie) {
    // The gaps cover a second death at the same moment, soon after the first and seconds later.
    // The enemy dies first each time, so the one result must be a win.
    for (const double gap : {0.0, 0.5, 4.0}) {
        Spawn({.m_army = 1, .m_enemies = 1});
        std::vector<bool> results;
        GameplayEvents::RoundOver.Subscribe(*m_arena, [&](bool won) { results.push_back(won); });
        m_arena->StartBattle();
        Soldier(1).Die();
        // Die() alone must not report the round; the result comes while the arena runs on.
        EXPECT_TRUE(results.empty());
        m_arena->Wait(gap);
        Soldier(0).Die();
        m_arena->Wait(5);
        EXPECT_THAT(results, testing::ElementsAre(true)) << gap << " s apart";
        EXPECT_EQ(Time().m_scale, 1);
    }
}

TEST_F(FightTest, AnArcherDiesOfAnyHitAndASoldierOfHisLastHealthOrAFall) {
    Spawn({.m_army = 3, .m_enemies = 1, .m_archers = 1});
    EXPECT_TRUE(Flock().GetArcher(0, 0)->TakeDamage(0.1f));
    // Of 3 health this leaves 1, and the next point kills. The hit after that strikes a dead man
    // and still returns true.
    EXPECT_FALSE(Soldier(0).TakeDamage(2));
    EXPECT_TRUE(Soldier(0).TakeDamage(1));
    EXPECT_TRUE(Soldier(0).TakeDamage(1));
    Soldier(0, 1).Owner().SetPosition({0, -11, 0});
    m_arena->Wait(0.1);
    // Number 2 is the one left: the archer and number 0 died of damage, number 1 of being put at a
    // height of -11.
    EXPECT_EQ(Teams().TeamLivingCount(0), 1);

    // Nothing that is asked of the dead raises them.
    Brain(Soldier(0)).KnockDown();
    GameplayEvents::SendRunToCastle({0, 0, 100});
    m_arena->Wait(3);
    EXPECT_LT(HeadHeight(Soldier(0)), 0.7f);
    EXPECT_TRUE(Brain(Soldier(0)).IsState(FlockAIController::BehaviourState::DEAD));
    EXPECT_TRUE(Brain(Soldier(0, 2)).IsState(FlockAIController::BehaviourState::RUN_TO_CASTLE));
    // The battle was never started, so the enemy is still idle, and the run to the castle does not
    // stir him.
    EXPECT_TRUE(Brain(Soldier(1)).IsState(FlockAIController::BehaviourState::IDLE));
}

TEST_F(FightTest, TargetsThatAreDestroyedAtAnyMomentCountAsNone) {
    // The moments are spread over the fight so that the enemies vanish while our soldiers are in
    // different states.
    for (const double seconds : {0.1, 0.7, 1.5, 2.5, 6.0}) {
        Spawn({.m_army = 4, .m_enemies = 4, .m_archers = 1});
        m_arena->StartBattle();
        m_arena->Wait(seconds);
        for (FlockAgentPawn* pawn : Flock().GetPawnsInTeam(1)) pawn->Owner().Parent()->Destroy();
        m_arena->Wait(8);
        for (const FlockAgentPawn* pawn : Flock().GetPawnsInTeam(0)) {
            // The dead stay dead and special units are not held to this rule, so just the living
            // foot soldiers must be back to searching.
            if (pawn->IsDead() || pawn->IsSpecialUnit()) continue;
            EXPECT_TRUE(Brain(*pawn).IsState(FlockAIController::BehaviourState::SEARCH)) << "after " << seconds;
        }
    }
}

TEST_F(FightTest, TheUnhuntedAreChosenFirstAndArchersWhenNobodyIsNearTheCentre) {
    Spawn({.m_army = 2, .m_enemies = 2, .m_archers = 1});
    const Vec3 centre = Soldier(0).BattleCentrePos();
    FlockAgentPawn &near = Soldier(1), &far = Soldier(1, 1), &hunter = Soldier(0, 1),
                   &archer = *Flock().GetArcher(1, 0);
    // At 2 and 4 units from the centre, a limit of 5 takes in both, 3 only the near one and 1
    // neither.
    near.Owner().SetPosition(centre + FORWARD * 2.0f);
    far.Owner().SetPosition(centre + FORWARD * 4.0f);
    const auto choice = [](float limit) { return Flock().FindNearestEnemy(Soldier(0), limit); };

    EXPECT_EQ(choice(5), &near);
    near.SetHunter(&hunter);
    EXPECT_EQ(choice(5), &far);
    // The one enemy within 3 units is already hunted, so the archer is preferred. Once he is dead,
    // the hunted one is taken after all.
    EXPECT_EQ(choice(3), &archer);
    archer.Die();
    EXPECT_EQ(choice(3), &near);
    EXPECT_EQ(choice(1), nullptr);
    // A dead hunter no longer counts, which makes the near enemy unhunted again.
    hunter.Die();
    EXPECT_EQ(choice(5), &near);
}

TEST_F(FightTest, NeighboursRepelByRangeOverDistanceAndSoDoTheDead) {
    Spawn({.m_army = 4, .m_enemies = 1});
    Flock().m_repulsiveRange = 0.5f;
    Soldier(0, 1).Die();
    // Only the dead neighbour at {2, 3, 0} pushes: 0.5 / 2 = 0.25 along -x, with the height left
    // out. The one on the very same spot adds nothing, though its distance is zero, and neither
    // does the one 5.1 away, which would otherwise add about 0.1.
    const Vec3 offsets[] = {{0, 0, 0}, {2, 3, 0}, {0, 0, 0}, {0, 0, 5.1f}};
    for (int i = 0; i < 4; ++i) {
        Soldier(0, i).SetPawnKinematic(true);
        Soldier(0, i).Owner().SetPosition(offsets[i]);
    }
    m_arena->Step();
    EXPECT_LT(glm::distance(Flock().CumulativeRepulsiveForce(Soldier(0)), {-0.25f, 0, 0}), 1e-4f);
}

} // namespace
