/*
 * Checks the small helpers of the battle: timed blends and delays, the overlap test between
 * objects, and number mapping and powers. The routines run on a bare component while the world
 * steps frame by frame, so their results depend on how much scaled or unscaled time has passed.
 */
#include <limits>

#include "battle/helpers/collision_helper.h"
#include "battle/helpers/math_helper.h"
#include "battle/helpers/routine_helpers.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, BlendsOvershootOnlyWhenUnclampedAndFinishAFrameLater) {
    auto& runner = CreateObject("Runner").Add<Component>();
    Frames();
    for (const bool clamp : {false, true}) {
        bool done = false;
        runner.Run(RoutineHelpers::MoveTo(
            runner.Owner(), {}, RIGHT * 4.0f, 0.04f, [&] { done = true; }, clamp));
        Frames(2);
        // By now 0.05 s of a 0.04 s move have been counted, a share of 1.25, so the unclamped
        // blend stands at 4 * 1.25 = 5. The frame after it sets the exact end and calls back.
        EXPECT_NEAR(runner.Owner().Position().x, clamp ? 4 : 5, 1e-4);
        EXPECT_FALSE(done);
        Frames();
        EXPECT_EQ(runner.Owner().Position().x, 4);
        EXPECT_TRUE(done);
    }
}

TEST_F(HelpersTest, SlowMotionSlowsARotationButNotADelay) {
    auto& runner = CreateObject("Runner").Add<Component>();
    Time().m_scale = 0.5f;
    std::string done;
    // The 2 is a rate, not a duration: 0.5 s at half speed are 0.25 scaled seconds, times 2 is
    // half of the 90 degrees. The turn thus ends after 1 s of real time, later than the delay of
    // 0.6 s, which ignores the scale.
    runner.Run(RoutineHelpers::Rotate(runner.Owner(), {0, 90, 0}, 2, [&] { done += "turned "; }));
    runner.Run(RoutineHelpers::Delay([&] { done += "waited "; }, 0.6f));
    RunFor(0.5);
    EXPECT_NEAR(EulerAngles(runner.Owner().Rotation()).y, 45, 2);
    RunFor(0.6);
    EXPECT_EQ(done, "waited turned ");
}

TEST_F(HelpersTest, OverlapCountsOnlyNearbyColliders) {
    const auto ball = [](float x) -> Object& {
        return Instantiate([](Object& made) { made.Add<Collider>(Shape::Sphere(1)); }, nullptr, {RIGHT * x});
    };
    // With radii of 1, spheres overlap when their centres are less than 2 apart, so 1.5 touches
    // and 2.5 does not.
    Object &target = ball(0), &touching = ball(1.5f), &apart = ball(2.5f), &bare = CreateObject("Bare");
    const auto overlaps = CollisionHelper::DoesIntersectWithOtherSpawnedObjects;
    // The target itself, an object without a collider and a null entry are all passed over.
    EXPECT_FALSE(overlaps(target, {target, apart, bare, nullptr}, 10));
    EXPECT_TRUE(overlaps(target, {apart, touching}, 10));
    // A neighbour exactly at the limit is already too far to count.
    EXPECT_FALSE(overlaps(target, {touching}, 1.5f));
    // A target without a collider counts as overlapping, even with nothing to compare it to.
    EXPECT_TRUE(overlaps(bare, {}, 10));
}

TEST(MathHelperTest, MapsRangesAndWrapsPowers) {
    // 3 lies at 1.5 times the input range, which gives 10 + 1.5 * 10 = 25; clamped, it stops at
    // 20.
    EXPECT_EQ(MathHelper::MapFloatUnclamped(3, 0, 2, 10, 20), 25);
    EXPECT_EQ(MathHelper::MapFloatClamped(3, 0, 2, 10, 20), 20);
    EXPECT_EQ(MathHelper::LongPower(-3, 5), -243);
    EXPECT_EQ(MathHelper::LongPower(7, 0), 1);
    EXPECT_EQ(MathHelper::LongPower(2, 63), std::numeric_limits<int64_t>::min());
}

} // namespace
