/*
 * Checks small interface widgets and behaviours by acting as the player and the clock: a test
 * builds a few components, sends pointer or key events or lets time pass, then looks at the text,
 * velocity, angle or pixels left behind. The frame counts matter, since they decide whether a drag
 * was quick enough or a lifetime has run out. The last fixture starts the whole game, because the
 * sound switches are reached through it.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/kit/behaviours/flicker_light.h"
#include "game/kit/behaviours/life_timers.h"
#include "game/kit/behaviours/pointer_input.h"
#include "game/kit/behaviours/triggers.h"
#include "game/kit/behaviours/turning.h"
#include "game/kit/widgets/camera_auto_fit.h"
#include "game/kit/widgets/canvas_positioning_extensions.h"
#include "game/kit/widgets/simple_palette_manager.h"
#include "game/kit/widgets/sound_toggle_widget.h"
#include "game/kit/widgets/text_writer.h"
#include "game/kit/widgets/timer_widget.h"
#include "platform/window.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace VXGameplay;
using testing::ElementsAre;
using Input = platform::InputEvent::Type;

class KitWidgets : public EngineTest {
protected:
    /// Holds the pointer down for that many frames, at `by` pixels from where it was pressed.
    void Drag(Vec2 by, int frames) {
        const Vec2 start(270, 480);
        Send({Input::POINTER_DOWN, start});
        Send({Input::POINTER_MOVE, start + by});
        // The press and the move take a frame each, so frames has to be at least 2; with exactly 2
        // nothing is added between move and release.
        Frames(frames - 2);
        Send({Input::POINTER_UP, start + by});
    }
};

TEST_F(KitWidgets, TheWriterTypesCodePointsAndWholeMarkedRuns) {
    Object& object = CreateObject("Speech");
    auto& text = object.Add<ui::Text>();
    text.m_richText = true;
    auto& writer = object.Add<TextWriter>();
    bool done = false;
    // The two-byte é counts as one step and the closed bold run as another, while the italic tag,
    // which is never closed, is typed letter by letter.
    writer.SetText("é<b>hi</b><i>!<", [&] { done = true; });
    std::vector<std::string> steps;
    for (; !done; Frames()) steps.push_back(text.m_text);
    EXPECT_THAT(steps, ElementsAre("é", "é<b>hi</b>", "é<b>hi</b><", "é<b>hi</b><i", "é<b>hi</b><i>", "é<b>hi</b><i>!",
                                   "é<b>hi</b><i>!<"));

    writer.SetText("cut short", [] { ADD_FAILURE(); });
    // Finishing early shows the whole text and drops the callback, even once the typing time would
    // have passed.
    writer.FinishMessage();
    RunFor(1);
    EXPECT_EQ(text.m_text, "cut short");
}

TEST_F(KitWidgets, ACountdownRunsItsActionsInOrderAndThenEnds) {
    std::vector<int> ran;
    auto& timer = *Instantiate([&](Object& root) {
                       auto& made = root.Add<TimerWidget>();
                       made.m_display = root.Add<ui::Text>();
                       const auto note = [&] { ran.push_back(TimerWidget::ActionTime()); };
                       // Listed as 2, 8, 5, the actions still have to run as the clock falls past
                       // 8, 5 and 2, with the end callback after them.
                       made.m_timeActions = {{2, note}, {8, note}, {5, note}};
                   }).Get<TimerWidget>();
    timer.StartCountDown(10, [&] { ran.push_back(-1); });
    RunFor(11);
    EXPECT_THAT(ran, ElementsAre(8, 5, 2, -1));
    timer.StartTimer();
    timer.AddTime(65);
    Frames();
    EXPECT_EQ(timer.m_display->m_text, "01:05");
}

TEST_F(KitWidgets, ADragSteersABodyIntoATriggerAndIsHeardByATouchArea) {
    Object& ball = CreateObject("Ball");
    auto& body = ball.Add<RigidBody>();
    body.SetUseGravity(false);
    ball.Add<Collider>(Shape::Sphere(0.5f));
    auto& controls = ball.Add<InfinityControls>();
    controls.m_speed = 200;
    controls.m_setLookAt = true;

    Object& gate = m_world->Root().AddChild("Gate", {0, 0, 1.5f});
    gate.Add<Collider>(Shape::Box(Vec3(1)), Collider::TRIGGER);
    int entered = 0;
    const auto gateListener = gate.Add<ExecuteOnTrigger>().m_events.Listen([&] { ++entered; });
    Object& canvas = CreateObject("Canvas");
    canvas.Add<ui::Canvas>();
    canvas.AddChild("Area").Add<TouchArea>();
    std::vector<TouchArea::PressType> presses;
    const auto areaListener = TouchArea::Input.Listen([&](auto press) { presses.push_back(press); });

    // Pixel y grows downwards, so -100 drags up the screen and drives the ball along +z. After the
    // release the ball keeps its velocity.
    Drag({0, -100}, 60);
    Frames(2);
    const Vec3 released = body.Velocity();
    EXPECT_NEAR(released.z, 4, 0.2f);
    EXPECT_EQ(released.x, 0);
    Frames(10);
    EXPECT_EQ(body.Velocity(), released);
    EXPECT_EQ(entered, 1);
    EXPECT_THAT(presses, ElementsAre(TouchArea::PressType::DOWN, TouchArea::PressType::UP));

    Drag({100, 0}, 30);
    EXPECT_GT(ball.Forward().x, 0.99f);
}

TEST_F(KitWidgets, OnlyAQuickLongDragIsASwipe) {
    auto& swipes = CreateObject("Swipes").Add<SwipeDetector>();
    std::string heard;
    swipes.m_onSwipeLeft.Subscribe(swipes, [&] { heard = "left"; });
    swipes.m_onSwipeRight.Subscribe(swipes, [&] { heard = "right"; });
    swipes.m_onSwipeUp.Subscribe(swipes, [&] { heard = "up"; });
    swipes.m_onSwipeDown.Subscribe(swipes, [&] { heard = "down"; });
    // A little drift across the main direction is accepted. The last three cases fail in turn for
    // taking 12 frames, for covering just 55 pixels, and for favouring neither axis.
    const std::tuple<Vec2, int, const char*> cases[] = {
        {{-200, 20}, 6, "left"}, {{200, 0}, 6, "right"}, {{30, -200}, 6, "up"}, {{0, 200}, 6, "down"},
        {{200, 0}, 12, ""},      {{55, 0}, 2, ""},       {{200, 200}, 6, ""}};
    for (const auto& [by, frames, swipe] : cases) {
        Drag(by, frames);
        // Emptying heard after each case keeps one swipe from passing for the next.
        EXPECT_EQ(std::exchange(heard, ""), swipe);
    }
}

TEST_F(KitWidgets, SmallBehavioursTurnFlickerAndExpire) {
    Object& wheel = CreateObject("Wheel");
    wheel.Add<Rotate>().m_rotationAxis = Rotate::Y;
    Object& sun = CreateObject("Sun");
    const auto& light = sun.Add<Light>();
    sun.Add<FlickerLight>();
    sun.Add<SunControl>();
    const Ref<Object> brief = Instantiate([](Object& root) { root.Add<KillMePlease>().m_killTime = 0.5f; });
    // The half second has to run out even while the object is inactive.
    brief->SetActive(false);
    const Ref<Object> lasting = CreateObject("Lasting").Add<LifeTimer>().Owner();

    Send({Input::KEY_DOWN, {}, 2});
    // With the frame taken by the key press this makes 60, in which the wheel turns a quarter
    // circle.
    Frames(59);
    EXPECT_GT(wheel.Forward().x, 0.999f);
    EXPECT_NEAR(EulerAngles(LookRotation(m_world->Use<Environment>().m_sunDirection)).x, 5, 0.01f);
    EXPECT_THAT(light.m_intensity, testing::AllOf(testing::Ge(0.5f), testing::Le(2.3f), testing::Ne(1)));
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
    RunFor(3.1);
    EXPECT_FALSE(lasting);
}

TEST_F(KitWidgets, AFittedCameraDrawsBetweenBlackBars) {
    m_world->m_screen.m_size = {90, 200};
    Object& eye = CreateObject("Eye");
    const auto& camera = eye.Add<Camera>();
    eye.Add<CameraAutoFit>();
    Frames();
    EXPECT_NEAR(camera.m_viewportSize.y, 0.8022f, 1e-4f);

    // Declared before the renderer, the window is also destroyed after it.
    const platform::Window window(m_world->m_screen.m_size, platform::Window::Kind::OFFSCREEN);
    Renderer renderer;
    renderer.Draw({});
    const Bitmap picture = renderer.ReadPixels();
    // 0.8022 of 200 rows is about 160, centred, which leaves bars of nearly 20 rows: 18 and 181
    // fall inside them, 21 and 178 inside the picture.
    for (const auto& [row, lit] : {std::pair{18, false}, {21, true}, {178, true}, {181, false}}) {
        // Four bytes a pixel and 90 pixels a row; this reads the third byte of the pixel in the
        // middle column.
        EXPECT_EQ(picture.m_pixels[4 * (row * 90 + 45) + 2] > 0, lit) << row;
    }

    const auto& canvas = CreateObject("Canvas").Add<ui::Canvas>();
    using namespace CanvasPositioningExtensions;
    // Canvas positions count from the centre: x = 90 is the right edge, half the canvas width
    // away, and y = 100 is the middle.
    EXPECT_EQ(ScreenToCanvasPosition(canvas, {90, 100, 0}), Vec3(540, 0, 0));
    const Vec3 point = GetRandomVisableWorldPoint(10);
    EXPECT_EQ(point.z, 10);
    EXPECT_LE(std::abs(WorldToCanvasPosition(canvas, point).x), 540);
}

TEST_F(KitWidgets, LevelsCycleThroughThePalettes) {
    SimplePaletteManager& manager = *SimplePaletteManager::Instance();
    // An empty list has to give null rather than a remainder by zero; with three palettes, level 7
    // gives 7 % 3 = 1.
    EXPECT_EQ(manager.GetPaletteForLevel(7), nullptr);
    for (int i = 0; i < 3; ++i) manager.m_palettes.push_back(std::make_shared<SimplePaletteScriptable>());
    EXPECT_EQ(manager.GetPaletteForLevel(7), manager.m_palettes[1]);
}

using KitInTheGame = GameTest;

TEST_F(KitInTheGame, TheSoundToggleSetsBothSwitches) {
    Start();
    auto& toggle = CreateObject("Toggle").Add<SoundToggleWidget>();
    toggle.m_on = CreateObject("On");
    toggle.m_off = CreateObject("Off");
    // One press of the music handler must turn the sound effects off as well and swap the two
    // objects.
    toggle.OnMusicTooglePressed();
    EXPECT_FALSE(VXCore::Keystone::Instance().Audio().SFXEnabled());
    EXPECT_FALSE(toggle.m_on->IsActive());
    EXPECT_TRUE(toggle.m_off->IsActive());
}

} // namespace
