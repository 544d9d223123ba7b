/*
 * Plays the app in fixed frames of a sixtieth of a second. Waiting, polling and input all go
 * through Step, which moves the simulated clock and the app by the same amount. Drawing is
 * separate and happens in Shot.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "drive/observe.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "platform/window.h"

namespace drive {

using Type = platform::InputEvent::Type;

// Members are destroyed in reverse order, so the window outlives the renderer.
struct Driver::Canvas {
    explicit Canvas(glm::ivec2 size) : m_window(size, platform::Window::Kind::OFFSCREEN) {}

    platform::Window m_window;
    engine::Renderer m_renderer;
};

Driver::Driver(const app::Settings& settings, const engine::Action& prepare) : m_app(settings) {
    if (prepare) prepare();
    m_app.Start();
    Step();
}

// Defined here because unique_ptr needs the complete Canvas to delete it.
Driver::~Driver() = default;

void Driver::Step(std::span<const platform::InputEvent> input) {
    const platform::Stopwatch frame;
    m_app.m_platform.m_clock.Shift(FRAME_SECONDS);
    m_app.Frame(FRAME_SECONDS, input);
    if (m_app.m_platform.IsBusy()) {
        // After a slow frame the duration is negative, and sleep_for returns without sleeping.
        std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS - frame.Seconds()));
    }
}

void Driver::Wait(double seconds) {
    for (int64_t frames = std::llround(seconds / FRAME_SECONDS); frames > 0; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // gives it one test.
    for (int64_t frames = std::llround(seconds / FRAME_SECONDS); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Until(const std::string& name, double seconds) {
    if (!RunUntil([&] { return IsShowing(name) || CanPress(name); }, seconds)) {
        throw Failure(fmt::format("{} did not appear within {} s", name, seconds));
    }
}

void Driver::Tap(const std::string& name) {
    const Control control = FindControl(name);
    if (!control.m_obstacle.empty()) throw Failure(fmt::format("{} is {}", name, control.m_obstacle));
    Press(control.m_centre);
}

void Driver::Press(engine::Vec2 pixel) {
    // Each event gets a frame of its own, so a press takes two frames.
    Send(Type::POINTER_DOWN, pixel);
    Send(Type::POINTER_UP, pixel);
}

void Driver::Send(Type type, engine::Vec2 pixel) {
    const platform::InputEvent event{type, pixel};
    Step({&event, 1});
}

void Driver::Shot(const platform::Path& file) {
    try {
        // The canvas keeps the screen size of the first successful set-up. If set-up throws,
        // m_canvas stays empty and the next shot tries again.
        if (!m_canvas) m_canvas = std::make_unique<Canvas>(m_app.m_world.m_screen.m_size);
    } catch (const platform::SetupError& error) {
        throw Failure(error.what());
    }
    m_canvas->m_renderer.Draw(m_app.m_world.Use<engine::ui::UiSystem>().BuildOverlay());
    if (!platform::ReplaceFile(file, engine::EncodePng(m_canvas->m_renderer.ReadPixels()))) {
        throw Failure("cannot write " + file.string());
    }
}

} // namespace drive
