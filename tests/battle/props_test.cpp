/*
 * Runs three battle props in a bare engine world: each test builds its objects, steps the world,
 * then looks at the animator, the scene or the canvas. Frames are run wherever a prop has to catch
 * up with what it follows or belongs to.
 */
#include <limits>
#include <set>

#include "battle/props/death_icon_displayer.h"
#include "battle/props/detach_child.h"
#include "battle/props/play_random_idle_anims.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using PropsTest = EngineTest;

TEST_F(PropsTest, IdlesTakeTurnsEachTimeTheClipLoops) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Motion::Blend("IdleBlend", {Clip(1).Loop(), Clip(1).Loop()}));
    Object& idler = CreateObject("Idler");
    auto& animator = idler.Add<Animator>(controller);
    auto& idles = idler.Add<PlayRandomIdleAnims>();
    idles.m_idleSequence = {1, 5, 3};
    idles.m_lerpSpeed = 2;

    // The clip lasts a second, so the samples at 0.8, 1.8 and 2.8 fall late in each loop, when a
    // blend at speed 2 has landed. Each entry comes out over 5, the largest: 1, 5 and 3 give 0.2,
    // 1 and 0.6, which the set then sorts.
    std::set<float> reached;
    RunFor(0.8);
    for (int loop = 0; loop < 3; ++loop) {
        reached.insert(animator.GetFloat("IdleBlend"));
        RunFor(1);
    }
    EXPECT_THAT(reached, testing::ElementsAre(0.2f, 0.6f, 1));
}

TEST_F(PropsTest, ADetachedChildStaysPutButEndsWithItsOwner) {
    Object& owner = CreateObject("Owner");
    const Ref<Object> child = owner.AddChild("Child", UP);
    owner.Add<DetachChild>().m_child = child;
    Frames();
    // Were it still parented, the child would be carried along to RIGHT + UP.
    owner.SetPosition(RIGHT);
    EXPECT_EQ(child->Position(), UP);
    owner.Destroy();
    Frames(2);
    EXPECT_FALSE(child);
}

TEST_F(PropsTest, ADeathIconFollowsItsTargetAndLeavesTheScreenWhenItIsBehindTheCamera) {
    CreateObject("Camera").Add<Camera>();
    Object& canvas = CreateObject("Canvas");
    canvas.Add<ui::Canvas>();
    Object& target = CreateObject("Target");
    target.SetPosition(FORWARD * 10.0f);
    Object& icon = canvas.AddChild("Icon");
    auto& displayer = icon.Add<DeathIconDisplayer>();
    displayer.m_image = icon.Add<ui::Image>();
    Frames();

    displayer.Init(target, true, Colour(1), {}, true);
    EXPECT_EQ(ui::RectOf(icon).m_position, Vec2(0)) << "straight ahead is the middle of the canvas";
    target.SetPosition(target.Position() + RIGHT + UP);
    Frames();
    EXPECT_GT(ui::RectOf(icon).m_position.x, 0);
    EXPECT_GT(ui::RectOf(icon).m_position.y, 0);
    target.SetPosition(-FORWARD * 10.0f);
    Frames();
    // A point behind the camera can still project onto the screen, so the icon is parked at the
    // largest float instead.
    EXPECT_EQ(ui::RectOf(icon).m_position, Vec2(std::numeric_limits<float>::max()));
}

} // namespace
