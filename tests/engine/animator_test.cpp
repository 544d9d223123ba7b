/*
 * Tests how an animator plays, fades, blends and pauses clips, read from the position of one child
 * object. Each test builds a controller, hands it to the fixture, then moves time by hand or by
 * frames. The clips give simple positions, so that x shows which state plays and how far it has
 * got.
 */
#include "engine/animation/animator.h"

#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Holds the child "Arm" at x.
Clip At(float x, float seconds = 1) {
    return Clip(seconds).Move("Arm", {{0, {x, 0, 0}}});
}

Clip Slide() {
    // x is ten times the clip's time in seconds, so 0.5 s reads as 5.
    return Clip(1).Move("Arm", {{0, {0, 0, 0}}, {1, {10, 0, 0}, Ease::LINEAR}});
}

class AnimatorTest : public EngineTest {
protected:
    // Must run before X(), which reads the arm that is set here.
    Animator& Animate(const AnimatorController& controller) {
        Object& body = CreateObject("Body");
        m_arm = body.AddChild("Arm");
        return body.Add<Animator>(std::make_shared<AnimatorController>(controller));
    }
    float X() const { return m_arm->Local().m_position.x; }

    Ref<Object> m_arm;
};

TEST_F(AnimatorTest, AClipHoldsItsEndAndALoopWraps) {
    auto& animator = Animate(AnimatorController().AddState("Once", Slide()).AddState("Loop", Slide().Loop()));
    animator.Advance(1.25f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(animator.NormalisedTime(), 1.25f);

    animator.Play("Loop", 0.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    animator.m_speed = 3;
    animator.Advance(0.25f);
    // 0.5 + 3 * 0.25 = 1.25 passes, which wraps to 0.25.
    EXPECT_FLOAT_EQ(X(), 2.5f);

    animator.Play("Missing");
    EXPECT_EQ(animator.StateName(), "Loop");
}

TEST_F(AnimatorTest, TransitionsUseUpTriggersWaitForTheirTimeAndFadeWithoutJumps) {
    auto& animator = Animate(AnimatorController()
                                 .AddState("Idle", At(0))
                                 .AddState("Hit", At(8))
                                 .AddState("Run", At(20))
                                 .AddTransition(AnimatorController::ANY_STATE, "Hit", {.m_trigger = "Hit", .m_fade = 1})
                                 .AddTransition("Hit", "Run", {.m_if = "Running", .m_after = 0.5f, .m_fade = 1})
                                 .AddTransition("Run", "Idle", {.m_unless = "Running"}));
    animator.SetBool("Running", true);
    animator.SetTrigger("Hit");
    animator.Advance(0.25f);
    // A trigger left set would start Hit again here; used up, it lets the fade reach half of 8.
    animator.Advance(0.25f);
    EXPECT_EQ(animator.StateName(), "Hit");
    EXPECT_FLOAT_EQ(X(), 4);

    // Hit had reached 0.5 when this step began, so Run starts now and the whole step counts
    // towards its fade: from 4 halfway to 20 is 12.
    animator.Advance(0.5f);
    EXPECT_EQ(animator.StateName(), "Run");
    EXPECT_FLOAT_EQ(X(), 12) << "halfway from where the first fade had got to";

    animator.SetBool("Running", false);
    // A transition without a fade takes effect at once, even with no time passing and another fade
    // under way.
    animator.Advance(0);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(AnimatorTest, NestedBlendsMixValuesAndLengthsAndTurnTheShortWay) {
    const auto facing = [](float x, float seconds, float yaw) {
        return At(x, seconds).Turn("Arm", {{0, {0, yaw, 0}}});
    };
    const Motion inner = Motion::Blend("B", {facing(10, 1, 0), facing(20, 3, -170)});
    auto& animator = Animate(AnimatorController().AddState("Mix", Motion::Blend("A", {facing(0, 1, 170), inner})));
    animator.SetFloat("A", 0.5f);
    // Beyond the last motion, the blend stays on it: x 20, 3 s long, yaw -170.
    animator.SetFloat("B", 7);
    animator.Advance(1);
    EXPECT_FLOAT_EQ(X(), 10);
    // The mixed length is (1 + 3) / 2 = 2 s, so one second is half a pass.
    EXPECT_FLOAT_EQ(animator.NormalisedTime(), 0.5f);
    // Halfway from 170 to -170 the short way is 180, facing back; a plain mean of 0 would face
    // forward.
    EXPECT_NEAR(m_arm->Forward().z, -1, 1e-4);
}

TEST_F(AnimatorTest, EventsComeOnceAPass) {
    std::string heard;
    const Clip clip = Clip(1).Call(0, [&](Object&) { heard += "a"; }).Call(0.6f, [&](Object&) { heard += "b"; });
    auto& animator = Animate(AnimatorController().AddState("Once", clip).AddState("Loop", Clip(clip).Loop()));
    for (int i = 0; i < 9; ++i) animator.Advance(0.25f);
    EXPECT_EQ(std::exchange(heard, ""), "ab");

    animator.Play("Loop");
    // 2.25 s starts three passes but ends before the third reaches 0.6, hence the last lone "a".
    for (int i = 0; i < 9; ++i) animator.Advance(0.25f);
    EXPECT_EQ(heard, "ababa");
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRestarts) {
    auto& animator = Animate(AnimatorController().AddState("First", At(-1)).AddState("Slide", Slide()));
    animator.Play("Slide", 0.5f);
    animator.SetEnabled(false);
    Frames(10);
    animator.SetEnabled(true);
    Frames(6);
    // Six frames of 1/60 s add 0.1 to 0.5; the ten disabled frames add nothing.
    EXPECT_NEAR(X(), 6, 1e-3);

    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    // Reactivating returns to the first state added, before any frame runs.
    EXPECT_FLOAT_EQ(X(), -1);
}

} // namespace
