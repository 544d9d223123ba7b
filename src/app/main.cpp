/*
 * Runs the game in a visible window. It parses the options, opens the window and speakers, and
 * loads the first scene; then it loops over input, frame and sleep until a quit event arrives. The
 * app outlives the window and renderer, and is told to quit while both still exist.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "platform/window.h"

namespace {

/// Frames are held to a little under their length, so that a display that paces them itself never skips one.
constexpr double FRAME_SHARE = 0.99;

int Play(const app::Settings& settings) {
    app::App game(settings);
    platform::Window window(settings.m_screen.m_size, platform::Window::Kind::VISIBLE);
    // The window may not have the size asked for, so its real size is stored before the first
    // scene is built, and again each frame.
    game.m_world.m_screen.m_size = window.Size();
    game.m_platform.m_urls.SetHandler(platform::Window::OpenUrl);
    game.m_world.Use<engine::AudioSystem>().OpenSpeakers();
    game.Start();

    engine::Renderer renderer;
    const auto draw = [&] {
        renderer.Draw(game.m_world.Use<engine::ui::UiSystem>().BuildOverlay());
        window.Present();
    };

    for (platform::Stopwatch frame;;) {
        const bool wasPaused = game.m_world.IsPaused();
        const auto input = window.TakeInput(wasPaused);
        // A quit ends the loop before the frame runs, so other events in the same batch are
        // dropped.
        if (std::ranges::count(input, platform::InputEvent::Type::QUIT, &platform::InputEvent::m_type)) break;
        game.m_world.m_screen.m_size = window.Size();
        // A paused picture does not change, so it is redrawn only if the window was uncovered.
        // Otherwise an empty action is passed, which the frame skips.
        const bool needsDrawing = !wasPaused || window.TakeExposed();
        game.Frame(frame.Lap(), input, needsDrawing ? draw : engine::Action());
        const double shortest = FRAME_SHARE / game.m_world.m_screen.m_targetFrameRate;
        // At a target of 60 frames a second the shortest frame is 0.99 / 60, or 16.5 ms; after 10
        // ms of work this sleeps 6.5 ms. A late frame gives a negative time, which returns at
        // once.
        std::this_thread::sleep_for(std::chrono::duration<double>(shortest - frame.Seconds()));
    }
    game.Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    app::CommandLine commandLine("fraywork", "Ragdoll armies charge, leap and tumble to topple a king.");
    const app::Options options(commandLine);
    // Options are resolved inside the callback, after parsing, so that a set-up error is caught by
    // Run.
    return commandLine.Run(argc, argv, [&] { return Play(options.Resolve()); });
}
