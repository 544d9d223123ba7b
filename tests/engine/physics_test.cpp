/*
 * Drops, pushes, joins and overlaps bodies above a floor and checks their motion after a number of
 * frames. The fixture fixes the physics step and lays the floor, and Ball makes the spheres that
 * the tests share. Forces and moves are requested between frames and take effect when the world
 * steps, so the tests run frames before reading positions or velocities. The penetration test is
 * the exception and asks about poses directly.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float STEP = 0.01f;

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        Time().m_physicsStep = STEP;
        // The box is 4 high and centred at y -2, so its top is at y 0 and a ball of radius 0.5
        // comes to rest at height 0.5.
        CreateObject("Floor").Add<Collider>(Shape::Box({100, 4, 100}, {0, -2, 0}));
    }

    static RigidBody& Ball(Vec3 position, bool falls = true, const char* name = "Ball") {
        Object& object = CreateObject(name);
        object.SetPosition(position);
        auto& body = object.Add<RigidBody>(2);
        body.SetUseGravity(falls);
        object.Add<Collider>(Shape::Sphere(0.5f));
        return body;
    }

    static float Height(const RigidBody& body) { return body.Owner().Position().y; }
};

TEST_F(PhysicsTest, AForceActsForExactlyOneStepHoweverLongTheFrame) {
    // The speeds follow from 100 units of push on a mass of 2. A force gives 100 / 2 * 0.01 = 0.5
    // and an acceleration 100 * 0.01 = 1, each over one step. An impulse gives 100 / 2 = 50, and a
    // velocity change ignores the mass.
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::FORCE, 0.5f},
                                                  {ForceMode::ACCELERATION, 1},
                                                  {ForceMode::IMPULSE, 50},
                                                  {ForceMode::VELOCITY_CHANGE, 100}};
    float height = 0;
    // The short frame is less than a step, so the force must wait until a step comes. The long one
    // holds many steps, and the force must act in just one of them.
    for (const double frame : {0.004, 0.1}) {
        for (const auto& [mode, speed] : speeds) {
            // Earlier balls stay in the world, so each new one starts 5 higher to keep clear of
            // them.
            RigidBody& ball = Ball({0, height += 5, 0}, false);
            ball.AddForce({100, 0, 0}, mode);
            for (int i = 0; i < 6; ++i) m_world->Frame(frame);
            EXPECT_FLOAT_EQ(ball.Velocity().x, speed) << "mode " << static_cast<int>(mode) << ", frame " << frame;
        }
    }
}

TEST_F(PhysicsTest, BodiesRestOnTheLayersThatTheyMeetAndKinematicOnesStayPut) {
    RigidBody &solid = Ball({0, 3, 0}), &ghost = Ball({5, 3, 0}), &held = Ball({10, 3, 0});
    ghost.Owner().SetLayer(1);
    Physics::Get().m_layers.MeetOnly(1, {});
    held.SetKinematic(true);
    // A kinematic body ignores this impulse and does not store it either: once released below, it
    // falls straight down at x 10.
    held.AddForce({50, 0, 0}, ForceMode::IMPULSE);
    RunFor(4);
    EXPECT_NEAR(Height(solid), 0.5f, 0.02f);
    EXPECT_LT(Height(ghost), -20);
    EXPECT_EQ(held.Owner().Position(), Vec3(10, 3, 0));

    // One that has gone to sleep wakes when it is moved by hand.
    solid.Owner().SetPosition({-5, 3, 0});
    held.SetKinematic(false);
    RunFor(2);
    EXPECT_LT(glm::distance(solid.Owner().Position(), {-5, 0.5f, 0}), 0.02f);
    EXPECT_LT(glm::distance(held.Owner().Position(), {10, 0.5f, 0}), 0.02f);
}

TEST_F(PhysicsTest, SlowMotionMovesABodyALittleInEveryFrame) {
    RigidBody& ball = Ball({0, 5, 0}, false);
    ball.SetVelocity({6, 0, 0});
    Frames(3);
    Time().m_scale = 0.1f;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Owner().Position().x;
        Frames();
        // At 6 units a second, a tenth of a 1/60 second frame moves the ball 0.01. Such a frame is
        // shorter than a physics step, so the shown position has to move between steps and not
        // jump every sixth frame.
        ASSERT_NEAR(ball.Owner().Position().x - before, 0.01f, 0.001f);
    }
}

TEST_F(PhysicsTest, AFastTriggerNoticesWhatItPassesThroughInOrderAndPushesNothing) {
    // Far is created before Near, so the order heard below comes from the path and not from
    // creation.
    Ball({2.8f, 5, 0}, false, "Far");
    RigidBody& near = Ball({1.2f, 5, 0}, false, "Near");
    Ball({2, 5.7f, 0}, false, "Missed").SetKinematic(true);
    Object& dart = CreateObject("Dart");
    // The dart passes 0.4 below the centres of Near and Far, within the joint radius of 0.55.
    // Missed is 1.1 above its path.
    dart.SetPosition({0, 4.6f, 0});
    auto& trigger = dart.Add<Collider>(Shape::Sphere(0.05f), Collider::TRIGGER);
    std::vector<std::string> heard;
    trigger.m_triggerEntered.Subscribe(trigger, [&](Collider& other) { heard.push_back("+" + other.Owner().m_name); });
    trigger.m_triggerLeft.Subscribe(trigger, [&](Collider& other) { heard.push_back("-" + other.Owner().m_name); });
    near.Owner().Get<Collider>()->m_triggerEntered.Subscribe(near, [&](Collider&) { heard.push_back("felt"); });
    Frames(2);
    const Vec3 before = near.Position();

    // One jump takes the dart past both balls, so it overlaps neither at the start nor at the end.
    // Both entries are still reported, in the order of travel, before the two exits.
    dart.SetPosition({3.8f, 4.6f, 0});
    Frames(3);
    EXPECT_THAT(heard, ElementsAre("+Near", "felt", "+Far", "-Near", "-Far"));
    EXPECT_LT(glm::distance(near.Position(), before), 0.05f);
}

TEST_F(PhysicsTest, PenetrationGoesByShapeAndNotByBounds) {
    Collider& ball = *Ball({0, 5, 0}, false).Owner().Get<Collider>();
    auto& box = CreateObject("Box").Add<Collider>(Shape::Box(Vec3(1)), Collider::TRIGGER);
    box.Owner().SetPosition({0.9f, 5, 0});
    EXPECT_TRUE(ball.Penetrates(box));
    // The bounds still overlap by 0.1 on both axes, but the box's nearest edge is 0.4 away on
    // each, about 0.57 in all, and the ball's radius is 0.5.
    box.Owner().SetPosition({0.9f, 5.9f, 0});
    EXPECT_FALSE(ball.Penetrates(box));
}

TEST_F(PhysicsTest, AJointCarriesItsLoadUntilItsCarrierIsGone) {
    float x = 0;
    for (const auto& [motion, slack] : {std::pair(Joint::Motion::LOCKED, 0.001f), {Joint::Motion::LIMITED, 0.2f}}) {
        // The first load ends up lying on the floor, so the second pair is built 10 further along.
        x += 10;
        RigidBody &carrier = Ball({x, 6, 0}), &load = Ball({x, 4, 0});
        carrier.SetKinematic(true);
        auto& joint = load.Owner().Add<Joint>();
        joint.SetConnectedBody(&carrier);
        joint.SetLinearMotion(motion);
        // The carrier moves by hand and the load must follow to 2 below it. A limited joint may
        // lag by up to 0.2, a locked one by 0.001.
        carrier.Owner().SetPosition({x, 6, 1});
        RunFor(2);
        EXPECT_LT(glm::distance(load.Owner().Position(), {x, 4, 1}), slack);

        // Without its carrier the joint holds nothing, so the load drops to the floor.
        carrier.Owner().Destroy();
        RunFor(2);
        EXPECT_NEAR(Height(load), 0.5f, 0.02f);
    }
}

} // namespace
