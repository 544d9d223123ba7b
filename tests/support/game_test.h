#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/driver.h"
#include "drive/observe.h"
#include "support/sandbox.h"

/// The whole game on a temporary data directory. Change `m_settings`, call `Start`, then play through `m_game`;
/// a command that fails throws, and so fails the test.
class GameTest : public testing::Test {
protected:
    /// Starts the game and runs its first frame. A game that is still running is killed first.
    /// `prepare` runs before the first scene is loaded, with the platform and the content in place.
    void Start(const engine::Action& prepare = {});
    /// Ends the game as closing its window does.
    void Quit();
    /// Ends the game with no pause and no quit.
    void Kill();
    /// Waits until the control can be pressed, then taps it.
    void Tap(const std::string& name);
    /// The recorded calls to that service since the last time that any were taken.
    static std::vector<platform::Call> TakeCalls(std::string_view service);

    TempDirectory m_directory;
    LogCapture m_log;
    app::Settings m_settings{TestSettings(m_directory.Path() / "data")};
    std::optional<drive::Driver> m_game;
};
