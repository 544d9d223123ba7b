/*
 * Advances the platform's clock and the world by the same fixed frame, the clock first, so
 * simulated time never depends on the machine's speed.
 */
#include "support/engine_test.h"

#include <cmath>
#include <thread>

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

} // namespace

void EngineTest::Restart() {
    // Saved before the platform goes, so simulated time carries on in the next one.
    if (m_platform) m_settings.m_clock = m_platform->m_clock;
    m_world.reset();
    m_platform.reset();
    m_platform = std::make_unique<platform::Platform>(m_settings);
    m_world = std::make_unique<engine::World>();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_platform->m_clock.Shift(FRAME_SECONDS);
        m_world->Frame(FRAME_SECONDS);
    }
}

void EngineTest::RunFor(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // Time left is counted in frames; `done` is asked once more after the last frame.
    for (; !done(); seconds -= FRAME_SECONDS) {
        if (seconds <= 0) return false;
        Frames();
        if (m_platform->IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
    }
    return true;
}

void EngineTest::Send(platform::InputEvent event) {
    m_platform->m_clock.Shift(FRAME_SECONDS);
    m_world->Frame(FRAME_SECONDS, {&event, 1});
}
