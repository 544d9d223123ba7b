/*
 * Runs pop-ups, the canvas, the loading spinner and the UI animator in a simulated world where
 * tests send input and let time pass. The pop-up fixture registers a CoreUI with the Keystone
 * before anything is shown, and its pop-ups report presses and closings to shared counters. The
 * animator fixture has three clips on one object and notes which finish callbacks ran, in order.
 */
#include "content/ui/widgets.h"
#include "core/events/ui_events.h"
#include "core/facade/keystone.h"
#include "core/ui/core_ui.h"
#include "core/ui/loading_spinner_widget.h"
#include "core/ui/vexlin_canvas.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace VXCore {
namespace {

using engine::Clip;
using engine::Object;
using engine::Vec3;
using testing::ElementsAre;
using Input = platform::InputEvent::Type;

class PopUpTest : public EngineTest {
protected:
    PopUpTest() {
        m_hook.m_canvas = m_hook.Owner().Add<engine::ui::Canvas>();
        m_coreUI.Initialise(&m_hook);
        Keystone::Instance().InitialiseCoreKeystone({.m_coreUI = &m_coreUI});
    }

    // All pop-ups made here add to the same two counters, so a test with several open checks their
    // sum. The nine-second "Wiggle" is there to be played over an outro.
    engine::Ref<PopUpBase> Show() {
        const auto build = [this](Object& root) {
            root.Add<PopUpBase>();
            const auto frame = content::Frame(root, "", content::palette::PURPLE, {{"Wiggle", Clip(9)}});
            content::PrimaryButton(frame.m_panel, "Claim", "").OnPress(root, [this] { ++m_claims; });
        };
        return PopUpBase::ShowPopup<PopUpBase>(build, [this] { ++m_closings; });
    }

    void PressClaim() {
        // Presses whichever visible button comes last, so at least one must be visible. Pointer
        // down and up at the same spot make one press.
        const auto centre = m_world->Use<engine::ui::UiSystem>().VisibleButtons().back().m_centre;
        Send({Input::POINTER_DOWN, centre});
        Send({Input::POINTER_UP, centre});
    }

    CoreUIInterface& m_hook = engine::CreateObject("Hook").Add<CoreUIInterface>();
    CoreUI m_coreUI;
    int m_claims = 0;
    int m_closings = 0;
};

TEST_F(PopUpTest, ClosesOnceAfterItsOutroAndTakesNoPressesMeanwhile) {
    const auto popUp = Show();
    RunFor(0.5);
    PressClaim();
    popUp->Close();
    PressClaim();
    popUp->Close();
    // Close has only begun the outro at this point, so the callback has not run and the pop-up
    // still counts as active.
    EXPECT_EQ(m_closings, 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);

    // With the time scale at zero the pop-up must still finish closing, so its outro may not
    // depend on scaled time.
    m_world->m_time.m_scale = 0;
    RunFor(0.5);
    EXPECT_FALSE(popUp);
    EXPECT_EQ(m_claims, 1);
    EXPECT_EQ(m_closings, 1);
}

TEST_F(PopUpTest, ClosesEvenWhenItsOutroCannotPlayToTheEnd) {
    const auto stopped = Show(), hidden = Show(), interrupted = Show();
    stopped->Owner().Get<UIAnimator>()->StopAnimator();
    hidden->Owner().SetActive(false);
    for (const auto& popUp : {stopped, hidden, interrupted}) popUp->Close();
    // The stopped and the hidden pop-up have no outro that could run, so they close within the
    // call. The third still waits for its own.
    EXPECT_EQ(m_closings, 2);

    // Playing another state replaces the outro. The pop-up must then close within two frames and
    // not wait nine seconds for "Wiggle".
    interrupted->Owner().Get<UIAnimator>()->PlayAnimation("Wiggle");
    Frames(2);
    EXPECT_EQ(m_closings, 3);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(PopUpTest, CountsOnlyWhatWasShownAndTheBackKeyClosesOnlyALonePopUp) {
    std::vector<int> counts;
    UIEvents::PopUpShown.Subscribe(m_hook, [&](int count) { counts.push_back(count); });
    UIEvents::PopUpClosed.Subscribe(m_hook, [&](int count) { counts.push_back(count); });
    // Neither a pop-up destroyed before it was shown nor a prefab that is not found may raise an
    // event, so the counts below start with the first real Show.
    engine::CreateObject("NeverShown").Add<PopUpBase>().DestroyNow();
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/Nothing"), nullptr);

    const auto first = Show(), second = Show();
    Send({Input::BACK});
    RunFor(0.5);
    // Destroying the object directly lowers the active count but does not run the closing
    // callback, which is why m_closings is still 0 below.
    second->Owner().Destroy();
    Frames();
    EXPECT_EQ(m_closings, 0);

    Send({Input::BACK});
    RunFor(0.5);
    EXPECT_EQ(m_closings, 1);
    // The two shows give 1 and 2, the destroyed pop-up gives 1, and the one closed by the back key
    // gives 0.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
}

TEST_F(PopUpTest, TheCanvasKeepsToTheSafeAreaOnlyWhenTheBottomIsUnsafe) {
    m_hook.Owner().Add<VexlinCanvas>().m_canvas = m_hook.m_canvas;
    m_world->m_screen = {{540, 960}, 30, 0};
    Frames();
    EXPECT_EQ(m_hook.m_canvas->Size().y, 1920);
    // The 960 pixels of height map to 1920 canvas units, two for each pixel. The bottom offset
    // becomes 20 * 2 = 40, and the height 1920 - 2 * (30 + 20) = 1820. While the bottom was 0, the
    // 30 alone changed nothing.
    m_world->m_screen.m_unsafeBottom = 20;
    Frames(2);
    EXPECT_EQ(engine::ui::RectOf(m_hook.Owner()).OffsetMin().y, 40);
    EXPECT_EQ(m_hook.m_canvas->Size().y, 1820);
}

TEST_F(PopUpTest, TheSpinnerShowsWhileAnyRequestIsPending) {
    auto& spinner = content::Spinner(m_hook.Owner(), {}).Add<LoadingSpinnerWidget>();
    EXPECT_FALSE(spinner.Owner().IsActive());
    // A removal with nothing pending must not take the count below zero. At -1, the two additions
    // and one removal that follow would end at 0 and hide the spinner too early.
    spinner.RemoveRequest();
    spinner.AddRequest();
    spinner.AddRequest();
    spinner.RemoveRequest();
    EXPECT_TRUE(spinner.Owner().IsActive());
    spinner.RemoveRequest();
    EXPECT_FALSE(spinner.Owner().IsActive());
}

class UIAnimatorTest : public EngineTest {
protected:
    // The name is captured by value because the callback runs after this call has returned.
    engine::Action Note(std::string name) {
        return [this, name] { m_finished.push_back(name); };
    }
    float X() const { return m_object.Local().m_position.x; }

    Object& m_object = engine::CreateObject("Animated");
    // "Idle" has no length, "Wait" lasts a second without moving anything, and "Slide" takes x
    // evenly from 0 to 100 in a second, so x shows how far it has played.
    UIAnimator& m_animator = content::Animate(
        m_object, {{"Idle", Clip()},
                   {"Wait", Clip(1)},
                   {"Slide", Clip(1).Move("", {{0, Vec3(0)}, {1, {100, 0, 0}, engine::Ease::LINEAR}})}});
    std::vector<std::string> m_finished;
};

TEST_F(UIAnimatorTest, CallsBackOnlyForTheLastStateThatWasStarted) {
    m_animator.PlayAnimation("Wait", Note("dropped"));
    RunFor(0.5);
    m_animator.PlayAnimation("Slide", Note("slide"));
    // Neither refused call may restart "Slide" or replace its callback: it is unfinished after 0.9
    // seconds and done after 1.4, and only "slide" is noted.
    EXPECT_FALSE(m_animator.PlayAnimation("Slide", Note("repeat"), 0, true));
    EXPECT_FALSE(m_animator.PlayAnimation("Unknown", Note("unknown")));
    RunFor(0.9);
    EXPECT_TRUE(m_finished.empty());
    RunFor(0.5);
    m_animator.PlayAnimation("Idle", Note("empty"));
    Frames(2);
    EXPECT_THAT(m_finished, ElementsAre("slide", "empty"));
}

TEST_F(UIAnimatorTest, ResumesWhereItWasWhenShownAgain) {
    m_animator.PlayAnimation("Slide", Note("slide"));
    RunFor(0.5);
    m_object.SetActive(false);
    // Time spent hidden does not count: x is still near 50 afterwards, and 0.6 seconds more finish
    // the clip.
    RunFor(2);
    m_object.SetActive(true);
    EXPECT_NEAR(X(), 50, 3);
    RunFor(0.6);
    EXPECT_THAT(m_finished, ElementsAre("slide"));
}

TEST_F(UIAnimatorTest, CombinesTheAnimatedPositionWithTheStartingOne) {
    struct Case {
        UIAnimator::UIAnimState m_state;
        float m_halfWay, m_end;
    };
    // With the first flag the clip is added to the start, 1000 + 50 half way and 1000 + 100 at the
    // end. With the second the start fades out as the clip fades in, (1000 + 50) / 2 = 525 half
    // way and 100 at the end. "Wait" animates no position, so the object stays at 1000.
    const Case cases[]{{{"Slide", true, false}, 1050, 1100},
                       {{"Slide", false, true}, 525, 100},
                       {{"Wait", true, false}, 1000, 1000},
                       {{"Wait", false, true}, 1000, 1000}};
    for (const auto& [state, halfWay, end] : cases) {
        m_animator.m_animStates = {state};
        // The previous case left the object where its clip ended, so the start is set again before
        // playing.
        m_object.SetLocalPosition({1000, 0, 0});
        m_animator.PlayAnimation(state.animationName);
        RunFor(0.5);
        EXPECT_NEAR(X(), halfWay, 20);
        RunFor(1);
        EXPECT_FLOAT_EQ(X(), end);
    }
}

} // namespace
} // namespace VXCore
