/*
 * Keeps at most one game alive in `m_game` and carries its clock from run to run through the
 * settings.
 */
#include "support/game_test.h"

void GameTest::Start(const engine::Action& prepare) {
    Kill();
    m_game.emplace(m_settings, prepare);
}

void GameTest::Quit() {
    m_game->Quit();
    Kill();
}

void GameTest::Kill() {
    // The next run's clock goes on from this one's.
    if (m_game) m_settings.m_platform.m_clock = platform::Get().m_clock;
    m_game.reset();
}

void GameTest::Tap(const std::string& name) {
    m_game->Until(name);
    m_game->Tap(name);
}

std::vector<platform::Call> GameTest::TakeCalls(std::string_view service) {
    auto calls = platform::Get().m_calls.Take();
    // `Take` hands over the calls to every service, so those to the others are dropped here.
    std::erase_if(calls, [&](const platform::Call& call) { return call.m_service != service; });
    return calls;
}
