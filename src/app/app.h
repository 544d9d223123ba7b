#pragma once

#include <span>

#include "app/options.h"

namespace app {

/// One run of the whole game, with no window of its own. Ending it without `Quit` is like a kill.
class App {
public:
    /// Opens the data directory and readies an empty world. Throws `platform::SetupError`.
    explicit App(const Settings& settings);

    /// Loads the first scene, which builds every service.
    void Start();
    /// While the app is paused this only looks for a resume in `input`.
    void Frame(double realSeconds, std::span<const platform::InputEvent> input, const engine::Action& draw = {});
    /// Pauses, then quits, so that everything is saved.
    void Quit() { m_world.Quit(); }

    platform::Platform m_platform;
    engine::World m_world;

private:
    void SetPaused(bool paused);
};

} // namespace app
