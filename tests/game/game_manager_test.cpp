/*
 * Starts the game under chosen device memory or settings and checks what its start, a settings
 * update and a pause make of them. Each test calls Start itself, because the memory has to be set
 * before the game comes up.
 */
#include "game/game_manager.h"

#include "game/upgrades/upgrade_manager.h"
#include "settings/game_settings_events.h"
#include "support/play_test.h"

namespace {

using GameManagerTest = PlayTest;

TEST_F(GameManagerTest, OnlyMemoryBelowTheThresholdGetsTheLowEndTuning) {
    // The two sizes lie on either side of the threshold: 3699 gets the coarser physics step with
    // the smaller force, and 3700 already gets the normal pair.
    for (const auto& [memory, force, step] : {std::tuple(3699, 1.0f, 0.02f), {3700, 2.0f, 0.01f}}) {
        Start([memory] { platform::Get().m_device.m_memoryMb = memory; });
        EXPECT_EQ(GameManager::FORCE_MULTIPLIER, force);
        EXPECT_EQ(engine::Time().m_physicsStep, step);
    }
}

TEST_F(GameManagerTest, TheRemoteSoundSwitchAppliesOnceAndThenThePlayersChoiceRules) {
    Start();
    const auto& audio = VXCore::Keystone::Instance().Audio();
    Settings().gameplaySettings->audioEnabled = false;
    VXGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_FALSE(audio.SFXEnabled());

    audio.SetSFXEnabled(true);
    // The settings still say that audio is off, so this update would silence the game again if the
    // switch were applied each time.
    VXGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_TRUE(audio.SFXEnabled());
}

TEST_F(GameManagerTest, AnUpdateForAnUpgradeThatIsNotRegisteredIsIgnored) {
    Start();
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    upgrades.UpdateUpgrade("Upgrade.Later", *Vexlin::GetGameSettings()->upgrades->armyUpgradeSettings);
    upgrades.Upgrade("Upgrade.Later", false);
    EXPECT_EQ(upgrades.GetLevel("Upgrade.Later"), 0);
    EXPECT_EQ(upgrades.GetCost("Upgrade.Later"), 0);
}

TEST_F(GameManagerTest, APauseSchedulesANotificationForWhenOfflineEarningsAreFull) {
    Start();
    auto& offline = *Settings().upgrades->offlineUpgradeSettings;
    offline.maxTimeAway = 7'199'999;
    offline.value->initialValue = 2.5f;
    VXGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    m_game->Pause();

    using testing::Contains;
    // 7,199,999 ms are 7199 whole seconds and 119 whole minutes; 119 times 2.5 is 297.5, cut to
    // 297. Rounding the time up to 120 minutes would promise 300.
    const auto promise = testing::AllOf(Contains("7199"), Contains(testing::HasSubstr("297")));
    EXPECT_THAT(platform::Get().m_calls.Take(), Contains(testing::Field(&platform::Call::m_args, promise)));
}

} // namespace
