/*
 * Drives whole rounds through the game's own controls, and reaches past them into its managers
 * where a test needs a state at once.
 */
#include "support/play_test.h"

#include <fmt/format.h>

#include <variant>

#include "core/audio/audio_manager.h"
#include "game/game_manager.h"
#include "game/levels/level_manager.h"
#include "game/upgrades/upgrade_manager.h"

void PlayTest::StartAtHome() {
    Start();
    ReturnHome();
}

void PlayTest::Grant(const std::string& upgrade, int levels) {
    for (int i = 0; i < levels; ++i) {
        // Raised one level at a time, with some game time after each before the next.
        UpgradeManager::Instance()->Upgrade(upgrade, false);
        m_game->Wait(0.1);
    }
    ReturnHome();
}

void PlayTest::Fight() {
    Tap("PlayButton");
    m_game->Until("CollectButton");
    // The screen ignores presses during its intro.
    m_game->Wait(2);
}

void PlayTest::ShowFightOver(LevelCompleteScreen::LevelCompleteStatus status) {
    GameManager::Instance()->ShowFightOverScreen(status, LevelManager::Instance()->KeepReward(status));
}

void PlayTest::Hammer(const std::string& control, int times) {
    m_game->Until(control);
    // It may still be springing into place.
    m_game->Wait(0.4);
    // Looked up once, so later presses land on the same spot even if the first one moves or
    // removes the control.
    const engine::Vec2 centre = drive::FindControl(control).m_centre;
    for (int i = 0; i < times; ++i) m_game->Press(centre);
}

bool PlayTest::IsMuted() {
    return VXCore::Keystone::Instance().Audio().m_audioManager->GetChannel(0)->GetAudioMixerGroup()->Gain() == 0;
}

std::vector<std::string> PlayTest::Events(const std::string& name) {
    std::vector<std::string> events;
    // Taking the calls uses up events of every name, so a second look for another name finds only
    // newer ones.
    for (const platform::Call& call : TakeCalls("social")) {
        if (call.m_call != "event" || call.m_args.front() != name) continue;
        std::vector<std::string> parameters;
        for (const auto& [key, value] : call.m_parameters) {
            parameters.push_back(key + "=" +
                                 std::visit([](const auto& content) { return fmt::to_string(content); }, value));
        }
        events.push_back(fmt::format("{}", fmt::join(parameters, " ")));
    }
    return events;
}
