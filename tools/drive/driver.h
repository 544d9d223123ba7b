#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"

namespace drive {

/// A command that could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game with no window, on a simulated clock, played through real pointer events.
/// Whatever cannot be done throws `Failure`.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double DEFAULT_PATIENCE = 120;

    /// `prepare` runs before the first scene is loaded.
    explicit Driver(const app::Settings& settings, const engine::Action& prepare = {});
    ~Driver();

    /// One frame; no faster than real time while an HTTP exchange or a worker is under way.
    void Step(std::span<const platform::InputEvent> input = {});
    /// Unscaled seconds.
    void Wait(double seconds);
    /// False when `done` has not come true within `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = DEFAULT_PATIENCE);
    /// Runs until that screen or pop-up shows, or that control can be pressed.
    void Until(const std::string& name, double seconds = DEFAULT_PATIENCE);

    /// Presses the topmost control of that name on its centre; fails when it is hidden, disabled or covered.
    void Tap(const std::string& name);
    /// A press and a release, whatever is at that pixel.
    void Press(engine::Vec2 pixel);
    void Back() { Send(platform::InputEvent::Type::BACK); }
    void Pause() { Send(platform::InputEvent::Type::PAUSE); }
    void Resume() { Send(platform::InputEvent::Type::RESUME); }
    void Quit() { m_app.Quit(); }

    /// Draws the current frame to a PNG.
    void Shot(const platform::Path& file);

private:
    struct Canvas;

    void Send(platform::InputEvent::Type type, engine::Vec2 pixel = {});

    app::App m_app;
    /// Made for the first shot: most runs need no GL context.
    std::unique_ptr<Canvas> m_canvas;
};

} // namespace drive
