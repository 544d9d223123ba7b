#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "platform/platform.h"
#include "support/sandbox.h"

/// A real platform on a temporary data directory and an empty world, with simulated time.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// Ends the world and the platform as a kill would, and starts new ones from `m_settings`.
    void Restart();
    /// Runs frames of 1/60 s; the wall clock moves with them.
    void Frames(int count = 1);
    void RunFor(double seconds);
    /// Runs until `done`, no faster than real time while the platform is busy. False after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20);
    /// Runs one frame with that input.
    void Send(platform::InputEvent event);

    TempDirectory m_directory;
    LogCapture m_log;
    platform::PlatformSettings m_settings = TestSettings(m_directory.Path() / "data");
    std::unique_ptr<platform::Platform> m_platform;
    std::unique_ptr<engine::World> m_world;
};
