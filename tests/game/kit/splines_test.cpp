/*
 * Checks spline curves and what moves, draws or places things along them, against positions worked
 * out by hand. A corner-shaped spline serves several tests, because its evenly spaced handles make
 * both curves straight and their speeds constant. The sliding tests sample an object's x once a
 * second, so the order, direction and timing of movements show up as a row of numbers.
 */
#include "game/kit/splines/drawers.h"
#include "game/kit/splines/pattern.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace VXGameplay;
using Mode = Spline::BezierControlPointMode;
using Type = PatternMovement::TYPE;

MATCHER_P(IsNear, wanted, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, wanted) < 0.03f;
}

class Splines : public EngineTest {
protected:
    /// Three metres along x, then nine along z.
    static Spline& AddCorner() {
        // Seven points make two curves that share point 3. Velocity is three times the handle
        // spacing: 3 on the first curve, 9 on the second.
        return *Instantiate([](Object& root) {
                    root.Add<Spline>().m_points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                                   {3, 0, 3}, {3, 0, 6}, {3, 0, 9}};
                }).Get<Spline>();
    }

    static PatternMovement& AddSlide(Object& object, float from, float to, float seconds = 1) {
        auto& movement = object.Add<PatternMovement>();
        movement.m_type = Type::POSITION;
        movement.m_initial = RIGHT * from;
        movement.m_end = RIGHT * to;
        movement.m_duration = seconds;
        return movement;
    }

    /// The object's x a quarter of the way into each of the next seconds.
    void ExpectPath(const Object& object, std::initializer_list<float> xs) {
        // A quarter tells the directions apart: a slide from 0 to 1 gives 0.25 going out and 0.75
        // coming back, where the middle would give 0.5 for both.
        for (const float x : xs) {
            RunFor(0.25);
            EXPECT_NEAR(object.Position().x, x, 0.05f);
            RunFor(0.75);
        }
    }
};

TEST_F(Splines, PointsAndVelocitiesByParameterOrLengthInEitherSpace) {
    Spline& spline = AddCorner();
    spline.Owner().SetPose({10, 0, 0}, Euler(0, 90, 0));
    EXPECT_THAT(spline.GetPoint(0.5f), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(spline.GetPoint(-1), IsNear(Vec3(0)));
    EXPECT_THAT(spline.GetVelocity(0.25f), IsNear(Vec3(3, 0, 0)));
    EXPECT_NEAR(spline.GetLengthApproximately(2, 0), 12, 0.05f);

    // By parameter 0.5 was the joint of the curves; by length it is 6 m of 12, three along x and
    // three along z.
    spline.m_distributedEvaluation = true;
    EXPECT_THAT(spline.GetPoint(0.5f), IsNear(Vec3(3, 0, 3)));
    EXPECT_THAT(spline.GetPoint(std::nextafter(1.0f, 0.0f)), IsNear(Vec3(3, 0, 9)));

    // The quarter turn sends local +z to +x. The point (3, 0, 3) turns to (3, 0, -3) and moves by
    // 10 to (13, 0, -3), while a velocity is turned but not moved.
    spline.m_isInWorldSpace = true;
    EXPECT_THAT(spline.GetVelocity(0.5f), IsNear(Vec3(9, 0, 0)));
    float t = 0;
    EXPECT_THAT(spline.FindClosestPoint({13, 5, -3}, t), IsNear(Vec3(13, 0, -3)));
    EXPECT_NEAR(t, 0.5f, 0.01f);
    spline.SetLoop(true);
    EXPECT_THAT(spline.GetControlPoint(6), IsNear(Vec3(0)));
}

TEST_F(Splines, EditingKeepsHandlesInLineAndALoopClosed) {
    Spline& spline = AddCorner();
    spline.SetControlPointMode(3, Mode::Aligned);
    // Handle 4 swings into line with handle 2 but keeps its own distance of 3 from the anchor.
    EXPECT_THAT(spline.GetControlPoint(4), IsNear(Vec3(6, 0, 0)));
    // Point 4 shares its mode with anchor 3 and is the side that stays put, so handle 2 mirrors to
    // (0, 0, 0); moving the anchor then carries it up to (0, 1, 0).
    spline.SetControlPointMode(4, Mode::Mirrored);
    spline.SetControlPoint(3, {3, 1, 0});
    EXPECT_THAT(spline.GetControlPoint(2), IsNear(Vec3(0, 1, 0)));

    spline.SetLoop(true);
    // The new anchor lies midway between (0, 0, 0) and (3, 1, 0). Seven points become ten, so 9 is
    // the last, and moving it has to move point 0 too.
    spline.AddPointAtIndex(1);
    spline.SetControlPoint(9, {0, 5, 0});
    EXPECT_EQ(spline.CurveCount(), 3);
    EXPECT_THAT(spline.GetControlPoint(3), IsNear(Vec3(1.5f, 0.5f, 0)));
    EXPECT_THAT(spline.GetControlPoint(0), IsNear(Vec3(0, 5, 0)));
}

TEST_F(Splines, ATemplateCanCloseTheLoopAndPointsCanBeReplacedLater) {
    const auto build = [](engine::Object& object) {
        auto& made = object.Add<Spline>();
        made.m_points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        made.SetLoop(true);
    };
    Spline& spline = *engine::Instantiate(build).Get<Spline>();
    EXPECT_EQ(spline.GetPoint(1), spline.GetPoint(0));

    spline.SetPoints(std::vector<engine::Vec3>(7, engine::Vec3(0)));
    spline.SetControlPoint(6, engine::UP);
    EXPECT_EQ(spline.GetPoint(0), engine::UP);
}

TEST_F(Splines, APatternCarriesAnObjectAlongASplineThatIsDrawnAndLined) {
    Spline& spline = AddCorner();
    const Object& object = Instantiate([&](Object& root) {
        root.Add<Pattern>();
        auto& movement = AddSlide(root, 0, 0, 2);
        movement.m_type = Type::SPLINE;
        movement.m_spline = spline;
        movement.m_orientateToSplineDirection = true;
    });
    auto& drawer = spline.Owner().Add<SplineDrawer>();
    drawer.m_spline = spline;
    auto& placer = CreateObject("Fence").Add<SplinePlacer>();
    placer.m_spline = spline;
    placer.m_objectToSpawn = [](Object&) {};
    placer.m_faceDirection = true;

    RunFor(0.5);
    EXPECT_THAT(object.Forward(), IsNear(RIGHT));
    RunFor(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(3, 0, 4.5f)));
    EXPECT_THAT(object.Forward(), IsNear(FORWARD));
    EXPECT_EQ(drawer.LineRender()->m_points.size(), 101);
    ASSERT_EQ(placer.Owner().Children().size(), 3);
    EXPECT_THAT(placer.Owner().Children()[1]->Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(placer.Owner().Children()[1]->Forward(), IsNear(RIGHT));
}

TEST_F(Splines, AMovementRepeatsBackAndForthAndCallsBackOnce) {
    auto& movement = AddSlide(CreateObject("Slider"), 0, 1);
    movement.m_pingpong = true;
    // Two loops mean two repeats after the first pass, so the third pass ends at 1 and stays
    // there.
    movement.m_loops = 2;
    int ended = 0;
    movement.Play([&](float) { ++ended; });
    ExpectPath(movement.Owner(), {0.25f, 0.75f, 0.25f, 1});
    EXPECT_EQ(ended, 1);
}

TEST_F(Splines, APatternStartsAtItsOffsetAndTurnsRoundAtEachEnd) {
    const Object& object = Instantiate([](Object& root) {
        auto& pattern = root.Add<Pattern>();
        pattern.m_pingpong = true;
        // One way takes 1 + 0 + 1 = 2 s, there and back 4 s, so offset 5 starts 1 s in, at the
        // last slide. The endless loop counts as one pass here, or the pattern would never leave
        // its first movement.
        pattern.m_timeOffset = 5;
        AddSlide(root, 0, 1).m_loops = -1;
        AddSlide(root, 7, 7, 0);
        AddSlide(root, 1, 2);
        root.Add<PatternDrawer>();
    });
    ExpectPath(object, {1.25f, 1.75f, 0.75f, 0.25f, 1.25f});
    EXPECT_EQ(object.GetAllInChildren<LineRenderer>().size(), 3);
}

TEST_F(Splines, APatternMakesUpANegativeOffsetWithinItsFirstMovement) {
    const Object& object = Instantiate([](Object& root) {
        // Minus 4 s is two whole runs of the 2 s first movement, so x starts at 0. Wrapped by the
        // pattern's full 3 s, it would start 2 s in and first read 5.25.
        root.Add<Pattern>().m_timeOffset = -4;
        AddSlide(root, 0, 2, 2);
        AddSlide(root, 5, 6);
    });
    ExpectPath(object, {0.25f, 1.25f, 5.25f});
}

TEST_F(Splines, APatternThatTakesNoTimeStaysIdle) {
    // No movements, or two of zero length, give a total time of 0, which can't be divided by; the
    // object stays at the origin and StopPattern() can still be called.
    for (const int movements : {0, 2}) {
        const Object& object = Instantiate([&](Object& root) {
            root.Add<Pattern>();
            for (int i = 0; i < movements; ++i) AddSlide(root, 1, 2, 0);
        });
        Frames(3);
        object.Get<Pattern>()->StopPattern();
        EXPECT_EQ(object.Position(), Vec3(0));
    }
}

} // namespace
