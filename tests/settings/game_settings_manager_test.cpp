/*
 * Checks how the game's settings are fetched, cached and refreshed, from a first install to
 * restarts without a server. A read of the settings can start a fetch, and a finished fetch is
 * announced by an event that the fixture counts and timestamps, so tests wait on that count
 * instead of on a fixed time. The number of requests on the route shows whether a read really went
 * out.
 */
#include "settings/game_settings_manager.h"

#include "backend/client/server.h"
#include "core/behaviour/routine_runner.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace {

using namespace VXGameSettings;

constexpr auto ROUTE = "games-settings";

class SettingsManagerTest : public GameTest {
protected:
    void StartOnline() {
        m_backend.Configure(m_settings.m_platform.m_config);
        Start();
    }

    /// Reads the settings, and runs until a fetch has been announced.
    void AwaitUpdate() {
        // The count is taken before the read, as the read itself can start the fetch; comparing
        // against it keeps an earlier announcement from ending the wait. A failed assertion leaves
        // this helper but not the calling test.
        const int before = m_updates;
        Vexlin::GetGameSettings();
        ASSERT_TRUE(m_game->RunUntil([&] { return m_updates > before; }, 20));
    }

    static GameSettingsManager& Manager() { return *VXCore::Keystone::Instance().GameSettings().m_gameSettingsManager; }
    static int Reward() { return Vexlin::GetGameSettings()->economySettings->baseRewardPerRound; }

    // Ends the game while the back end and the subscription still exist, since members are
    // destroyed after this runs.
    void TearDown() override { Kill(); }

    TestBackend m_backend;
    int m_updates = 0;
    int64_t m_updateTime = 0;
    // Listening begins before any start, so an update announced during one is counted. It is
    // declared after the counters because its callback writes to them, and members are destroyed
    // in reverse order.
    engine::Subscription m_subscription = GameSettingsEvents::GameSettingsUpdated.Listen([this] {
        ++m_updates;
        m_updateTime = VXCore::TimeUtils::GetEpochTimeMills();
    });
};

TEST_F(SettingsManagerTest, AFreshInstallWithNoServerReadsTheBakedDocument) {
    Start();
    EXPECT_EQ(Vexlin::GetGameSettings()->objectID, "settings");
    EXPECT_TRUE(Manager().HasSettings());
    EXPECT_EQ(m_updates, 0);
    EXPECT_FALSE(m_log.Contains("remote settings lack"));
}

TEST_F(SettingsManagerTest, AChangedSettingArrivesAndIsStillThereOfflineAfterAKill) {
    m_backend.Change("settings", R"({"economySettings":{"baseRewardPerRound":777}})");
    StartOnline();
    AwaitUpdate();
    EXPECT_EQ(Reward(), 777);

    m_backend.Stop();
    Start();
    EXPECT_EQ(Reward(), 777);
}

TEST_F(SettingsManagerTest, AReadRefreshesOnlyAfterTenMinutes) {
    StartOnline();
    AwaitUpdate();
    const auto& queue = VXCore::Keystone::Instance().Server().m_server->GetRequestQueue();
    // An emptied queue means that a settings request seen later was caused by the read under test.
    ASSERT_TRUE(m_game->RunUntil([&] { return queue.GetItems().empty(); }, 20));
    m_backend.Change("settings", R"({"economySettings":{"baseRewardPerRound":777}})");

    // Each read comes straight after the clock is set, with no frame between them, so that no answer can land in
    // between and move the back end's clock, and no margin of time is needed either side of the mark.
    const auto readAt = [&](int64_t age) {
        // Moves the clock to exactly `age` milliseconds after the last update, whatever has passed
        // so far: with an age of 600000 and 5000 already gone, it shifts by 595 seconds.
        platform::Get().m_clock.Shift(static_cast<double>(m_updateTime + age - VXCore::TimeUtils::GetEpochTimeMills()) /
                                      1000);
        EXPECT_EQ(VXCore::TimeUtils::GetEpochTimeMills() - m_updateTime, age);
        Reward();
        return std::ranges::any_of(queue.GetItems(),
                                   [](const auto& item) { return item->m_request.m_endpoint == ROUTE; });
    };
    EXPECT_FALSE(readAt(GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY)) << "at ten minutes";
    EXPECT_TRUE(readAt(GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY + 1)) << "just past them";
    ASSERT_TRUE(m_game->RunUntil([] { return Reward() == 777; }, 20));
    EXPECT_EQ(m_updates, 2);
}

TEST_F(SettingsManagerTest, AFailedFetchKeepsTheDocumentAndALaterReadTriesAgain) {
    m_backend.Change("settings", R"({"economySettings":{"baseRewardPerRound":777}})");
    m_backend.Force(ROUTE, devserver::Refuse(400, "no"));
    StartOnline();
    // The condition reads the settings on each pass, and that repeated reading is what brings the
    // second request after the refused one.
    EXPECT_TRUE(m_game->RunUntil([] { return Reward() == 777; }, 20));
    EXPECT_EQ(m_backend.Count(ROUTE), 2);
}

TEST_F(SettingsManagerTest, ARepeatWaitsOutThePendingFetchAndThenReadsOnce) {
    StartOnline();
    AwaitUpdate();
    // Invalidating and then requesting leaves a fetch pending, which the forced refusal will
    // answer. The repeat has to sit that out before its own read, which still announces an update:
    // hence 2 in all.
    Manager().InvalidateSettings();
    m_backend.Force(ROUTE, devserver::Refuse(400, "no"));
    Manager().RequestGameSettings();
    const auto repeat = VXCore::RoutineRunner::Instance()->Run(Manager().RepeatGameSettings());
    ASSERT_TRUE(m_game->RunUntil([&] { return !repeat.IsRunning(); }, 20));
    // The pending fetch failed, and the cache answered the read that followed it.
    EXPECT_EQ(m_backend.Count(ROUTE), 2);
    EXPECT_EQ(m_updates, 2);
}

TEST_F(SettingsManagerTest, AFetchedDocumentWithoutASectionGetsTheBuiltInOneOnce) {
    m_backend.Change("settings", R"({"abGroup":"b", "gameplaySettings":null, "upgrades":null, "playerLevels":[]})");
    StartOnline();
    AwaitUpdate();
    const auto settings = Vexlin::GetGameSettings();
    EXPECT_EQ(settings->abGroup, "b");
    EXPECT_TRUE(settings->gameplaySettings && settings->upgrades && !settings->playerLevels.empty());

    Manager().InvalidateSettings();
    AwaitUpdate();
    // Compares the pointers, not the contents: an unchanged answer must give the same object back,
    // so the sections are not filled in anew.
    EXPECT_EQ(Vexlin::GetGameSettings(), settings);
}

TEST_F(SettingsManagerTest, ACacheDiffAfterAnUpdateWhileFrozenChangesOnlyWhatItNames) {
    const auto inForce = [] {
        const auto settings = Vexlin::GetGameSettings();
        return std::tuple(settings->gdpr->enabled, settings->ratingsSettings->androidEnabled,
                          settings->pushNotificationInfos.size(), Reward());
    };
    m_backend.Change("settings", R"({"gdpr":{"enabled":false}, "ratingsSettings":{"androidEnabled":false},
                                    "pushNotificationInfos":[], "economySettings":{"baseRewardPerRound":777}})");
    StartOnline();
    AwaitUpdate();
    ASSERT_EQ(inForce(), std::tuple(false, false, 0u, 777));

    const platform::Path resources = m_directory.Path() / "resources";
    std::filesystem::create_directories(resources / "Configs/Diffs");
    platform::ReplaceFile(resources / "Configs/Diffs/DiffVersions.txt", "1.1.0\n");
    // The diff names just the reward. The false switches and the empty list were received earlier,
    // so they must survive it and not fall back to the baked values.
    platform::ReplaceFile(resources / "Configs/Diffs/1.1.0.json",
                          R"({"cached_objects": {"settings": {"economySettings": {"baseRewardPerRound": 888}}}})");
    m_backend.Freeze(true);
    // The first start applies the diff to the document from an older version; the second reads what it wrote.
    for (const bool updated : {true, false}) {
        Start([&] {
            platform::Get().m_resources.Override(resources);
            if (updated) platform::Prefs().SetString("authGameEditionVersion", "1.0.5");
            platform::Prefs().SetInt("freezeRequests", 1);
        });
        EXPECT_EQ(inForce(), std::tuple(false, false, 0u, 888)) << (updated ? "updated" : "restarted");
    }
    EXPECT_FALSE(m_log.Contains("remote settings lack"));
}

TEST_F(SettingsManagerTest, AnotherGamesDocumentLeavesOursInPlace) {
    m_backend.Change("settings", R"({"gameID":"other"})");
    StartOnline();
    // The wait succeeds here too: the fetch is announced although its document is not taken into
    // use.
    AwaitUpdate();
    EXPECT_EQ(Vexlin::GetGameSettings()->gameID, "fraywork");
}

} // namespace
