/*
 * Checks what moves pawns and what their movement sets off: scripted moves through trigger zones,
 * steering by drag, footsteps and a scrolling texture. The first three play in an arena with real
 * armies, where the tests attach the mover or zone they need and read the pawn's velocity,
 * surroundings or sounds after some steps. The texture test needs just a camera and one mesh.
 */
#include "battle/feedback/foot_step_player.h"
#include "battle/feedback/uv_offset.h"
#include "battle/layers.h"
#include "battle/movers/flock_move_controller.h"
#include "battle/movers/flock_player_controller.h"
#include "battle/movers/zones.h"
#include "battle_test.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using MoversTest = BattleTest;
using UVOffsetTest = EngineTest;

TEST_F(MoversTest, AScriptedMoveArrivesOnTimeAndNoticesTheZonesOnItsWay) {
    Spawn({.m_army = 1, .m_enemies = 1});
    FlockAgentPawn& pawn = Soldier(0);
    const Vec3 start = pawn.GetPosition();
    const auto zone = [&](float x) -> Object& {
        Object& object = World::Get().Root().AddChild("Zone", start + RIGHT * x);
        object.Add<Collider>(Shape::Box({0.5f, 4, 4}), Collider::TRIGGER);
        return object;
    };
    // The ramp lies halfway, so the pawn enters and leaves it: the zone count is back at 0, but
    // the jump force of 33 stays. The fan stands at the goal, so its wind still blows at the end.
    Object& ramp = zone(2);
    ramp.SetLayer(Layer::JUMP_ZONE);
    ramp.Add<JumpZone>().m_verticalForce = 33;
    zone(4).Add<FanCollider>().m_windSpeed = UP;
    pawn.Owner().Add<FlockMoveController>().m_pawn = pawn;

    // The height of 9 is ignored, and the pawn arrives 4 units to the right on its old level.
    pawn.MoveTo(start + Vec3(4, 9, 0));
    m_arena->Wait(0.6);
    EXPECT_LT(glm::distance(pawn.GetPosition(), start + RIGHT * 4.0f), 0.25f);
    EXPECT_EQ(pawn.GetTargetVelocity(), Vec3(0));
    EXPECT_EQ(pawn.Owner().Forward(), FORWARD);
    EXPECT_EQ(pawn.GetSurroundings().m_jumpVerticalForce, 33);
    EXPECT_EQ(pawn.GetSurroundings().m_jumpZoneCount, 0);
    EXPECT_EQ(pawn.GetSurroundings().m_windForce, UP);
}

TEST_F(MoversTest, ADragSteersAsTheCameraSeesItAndSlowsTime) {
    Spawn({.m_army = 1, .m_enemies = 1});
    m_arena->StartBattle();
    // With the brains off, the joypad alone sets the velocity.
    Brain(Soldier(0)).SetEnabled(false);
    Brain(Soldier(1)).SetEnabled(false);
    // The battle camera looks down the road at an angle.
    m_arena->Wait(3);
    // The camera's view is flattened first, so that its downward tilt neither shortens the
    // direction nor points it into the ground.
    const Vec3 away = Normalised(Flat(Camera::Main()->Owner().Forward())), right = glm::cross(UP, away);
    auto& joypad = Soldier(0).Owner().Add<FlockPlayerController>();
    joypad.m_pawn = Soldier(0);
    joypad.m_speed = 4;
    using Type = platform::InputEvent::Type;
    const auto send = [](Type type, Vec2 drag) {
        const platform::InputEvent event{type, Vec2(100, 500) + drag};
        World::Get().Frame(0.01, {&event, 1});
    };

    send(Type::POINTER_DOWN, {});
    // Drags count from where the pointer went down, not from the last move. A drag of 59 is too
    // short to steer, 105 gives half of the speed of 4 and 300 all of it. Upwards on the screen is
    // negative y and leads away from the camera.
    const std::pair<Vec2, Vec3> drags[] = {{{0, -59}, {}}, {{0, -105}, away * 2.0f}, {{300, 0}, right * 4.0f}};
    for (const auto& [drag, velocity] : drags) {
        send(Type::POINTER_MOVE, drag);
        EXPECT_LT(glm::distance(Soldier(0).GetTargetVelocity(), velocity), 0.05f);
        EXPECT_EQ(Time().m_scale, 0.2f);
    }
    send(Type::POINTER_UP, {300, 0});
    EXPECT_EQ(Soldier(0).GetTargetVelocity(), Vec3(0));
    EXPECT_EQ(Time().m_scale, 1);
}

TEST_F(MoversTest, ARunningArmySharesOneAllowanceOfFootstepsAWindow) {
    Spawn({.m_army = 30, .m_enemies = 30});
    const auto players = World::Get().Root().GetAllInChildren<FootStepPlayer>();
    // Counts the clips that the players' sources were given. Taking each clip out as it is seen
    // keeps it from being counted again on the next frame.
    const auto stepsIn = [&](int frames) {
        int steps = 0;
        for (; frames > 0; --frames) {
            m_arena->Step();
            for (FootStepPlayer* player : players)
                steps += std::exchange(player->m_footStepSource->m_clip, {}) != nullptr;
        }
        return steps;
    };
    EXPECT_EQ(stepsIn(10), 0);
    m_arena->StartBattle();
    // The first window ends a second after the spawn.
    EXPECT_LE(stepsIn(19), players[0]->m_maxNumFootSteps);
    // The allowance belongs to all players together, so the total equals one player's maximum,
    // however many soldiers run.
    EXPECT_EQ(stepsIn(50), players[0]->m_maxNumFootSteps);
}

TEST_F(UVOffsetTest, ScrollsWhatIsDrawnAtHalfARepeatASecond) {
    const Camera& camera = CreateObject("Camera").Add<Camera>();
    Object& river = m_world->Root().AddChild("River", {0, 0, 5});
    auto stripes = std::make_shared<Bitmap>(2, 1);
    // One red texel and one blue. At half a repeat a second, the first vertex moves on by one
    // texel in a second and shows blue, and after two seconds it is a full repeat on and red.
    stripes->m_pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    river.Add<MeshRenderer>(MeshBuilder().At({0.25f, 0, 0}).Box(Vec3(0.1f)).Build()).m_material.m_texture = stripes;
    river.Add<UVOffset>();
    for (const Vec3& colour : {Vec3(0, 0, 1), Vec3(1, 0, 0)}) {
        RunFor(1);
        EXPECT_EQ(DrawList(camera, m_world->Use<Environment>()).Solid().at(0).m_mesh->m_vertices[0].m_colour, colour);
    }
}

} // namespace
