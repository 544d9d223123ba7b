/*
 * Plays the whole game against a test back end that can change documents, force or hold back
 * answers, and be restarted. A test usually starts the game, awaits a route, ends the run with
 * Quit or Kill, and starts again to see what the cache, the save and the back end have kept.
 * Settings, the clock and the back end's record of requests carry over between those runs, so the
 * counts are totals for the test. Much of what a document changes shows only in the next run,
 * because a start builds the game from the cached copy.
 */
#include <fmt/format.h>

#include <numeric>

#include "backend/client/server.h"
#include "backend/player/server_events.h"
#include "battle/agents/flock_agent_pawn.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/keystone.h"
#include "core/facade/vexlin.h"
#include "drive/autoplay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_size.h"
#include "game/levels/server_level_data.h"
#include "game/progress/game_progress_manager.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/widgets/pip_ui_manager.h"
#include "settings/game_settings.h"
#include "support/game_test.h"
#include "support/test_backend.h"

using namespace testing;

namespace {

constexpr auto SETTINGS = "games-settings";
constexpr auto LEVELS = "fraywork/levels";
constexpr auto ANALYTICS = "analytics_events";

struct OnlineGameTest : GameTest {
    // The game has to be pointed at the test back end before its first start.
    OnlineGameTest() { m_backend.Configure(m_settings.m_platform.m_config); }

    static const VXCore::ServerAccess& Server() { return VXCore::Keystone::Instance().Server(); }
    static std::string StoreLink() { return Vexlin::GetGameSettings()->links->appstoreAndroidURL; }

    /// Also makes level data of the test's own, whose request joins the game's.
    void Start() {
        // The level data belongs to the run that is about to end, so it goes first, and the new
        // one is made once the next run stands.
        m_levels.reset();
        GameTest::Start();
        m_levels.emplace();
    }
    /// Runs until the route has been asked `count` times in all, and every answer is in.
    void Await(std::string_view route, int count = 1) {
        // Both conditions are needed: the count shows that the request has reached the back end,
        // the empty queue that the game has dealt with the answer. The count includes earlier
        // runs, so a second fetch is awaited with 2. A failed ASSERT leaves this helper alone, and
        // the test goes on.
        ASSERT_TRUE(m_game->RunUntil(
            [&] { return m_backend.Count(route) >= count && Server().m_server->GetRequestQueue().GetItems().empty(); },
            30))
            << route;
    }
    void StartOffline() {
        // The setting stays for later starts in the same test too.
        m_settings.m_platform.m_config.m_online = false;
        Start();
    }
    /// How often an analytics batch was sent. A batch is told apart by its data, which a resend repeats together
    /// with the hash of its first send.
    int Sent(const devserver::Json& batch) const {
        return static_cast<int>(std::ranges::count_if(m_backend.Requests(ANALYTICS), [&](const auto& upload) {
            return upload.m_payload["request_data"] == batch["request_data"] &&
                   upload.m_payload["request_data_hash"] == batch["request_data_hash"];
        }));
    }
    /// Starts until the batch has gone out `times` in all and has its answer, then once more, which must send it no
    /// more, up to that start's `users` call: the `userCalls`th of the player.
    void StartUntilSentThenOnceMore(const devserver::Json& batch, int times, const std::string& playerId,
                                    int userCalls) {
        Start();
        ASSERT_TRUE(m_game->RunUntil([&] { return Sent(batch) == times; }, 30));
        // The count asked for is already reached, so this waits for nothing but the answers.
        Await(ANALYTICS, m_backend.Count(ANALYTICS));
        Kill();
        Start();
        // Nothing is checked here about the batch itself. The caller compares Sent afterwards,
        // which would then be one too high.
        Await("GET users/" + playerId, userCalls);
    }
    /// How often the back end has taken the event in.
    int Logged(const std::string& playerId, std::string_view event) {
        int count = 0;
        m_backend.WithStore([&](devserver::Store& store) {
            const devserver::Json events = store.PlayerDocument(playerId, "analytics_log")["events"];
            count = static_cast<int>(
                std::ranges::count(events, event, [](const devserver::Json& entry) { return entry["event_type"]; }));
        });
        return count;
    }

    /// Starts and plays up to the start screen, which must log `line` once.
    void StartLoggingOnce(const std::string& line) {
        // The log runs on across starts, so what earlier runs wrote is cut off before the search.
        const size_t before = m_log.Text().size();
        Start();
        drive::Autoplay(*m_game, 0, false);
        const std::string logged = m_log.Text().substr(before);
        // Needed besides the next check, which also holds when the line is missing, as both
        // searches then give npos.
        EXPECT_NE(logged.find(line), std::string::npos);
        EXPECT_EQ(logged.find(line), logged.rfind(line)) << "once a run";
    }
    /// The first level becomes `stages` stages of one enemy each, told apart by his health: stage s has s + 1.
    void ServeStages(int stages) {
        devserver::Json chunks = devserver::Json::array();
        m_backend.WithStore([&](devserver::Store& store) {
            const devserver::Json first = store.Document("level_001")["chunks"][0];
            for (int stage = 0; stage < stages; ++stage) {
                // The copy keeps the other fields of the first stage; its units are then cut to
                // one, so that the health found on the field names the stage.
                chunks.push_back(first);
                chunks.back()["units"] = {first["units"][0]};
                chunks.back()["units"][0]["health"] = stage + 1;
            }
        });
        m_backend.Change("level_001", devserver::Json{{"chunks", chunks}}.dump());
    }
    /// Caches the served levels, and leaves the save at that stage of the first level for the next start.
    void CacheLevelsAndSaveAt(int stage) {
        // Levels fetched seconds ago would come from the cache.
        m_settings.m_platform.m_clock.Shift(60);
        // Taken before the start, so that the wait below is for this run's fetch and not met by an
        // earlier one.
        const int fetched = m_backend.Count(LEVELS);
        Start();
        Await(LEVELS, fetched + 1);
        // Set after the levels are in and just before Quit, so that nothing in this run moves the
        // stage again.
        GameProgressManager::Instance()->OverrideStage(stage);
        Quit();
    }
    /// The health of each enemy on the field, lowest first.
    static std::vector<float> FieldedEnemies() {
        std::vector<float> fielded;
        for (const auto& pawn : TeamsManager::Instance()->GetAllAlivePawns()) {
            if (pawn->Team() == TeamsManager::ENEMY_TEAM_ID) fielded.push_back(pawn->Health());
        }
        std::ranges::sort(fielded);
        return fielded;
    }

    // Its counts go on through the ends and starts of the game, and through its own Restart.
    TestBackend m_backend;
    std::optional<ServerLevelData> m_levels;
};

TEST_F(OnlineGameTest, AFreshInstallRegistersOnceAndARestartFetchesTheStoredPlayer) {
    int countryChanges = 0;
    // Listening begins before the start, because the country comes in with the start-up requests.
    const auto listening = VXServer::ServerEvents::ServerRecievedCountryCode.Listen([&] { ++countryChanges; });
    Start();
    Await(LEVELS);
    const std::string playerId = Server().GetPlayerID();
    EXPECT_EQ(m_backend.Requests().at(0).m_payload["locale"], "en");
    EXPECT_EQ(m_backend.Count(SETTINGS), 1);
    EXPECT_EQ(countryChanges, 1);
    // Remembered so that the second run can be shown to send no update of a player who has not
    // changed.
    const int updates = m_backend.Count("PUT users");

    Kill();
    // The back end forgets what it held in memory, so the player found below must come from its
    // stored state.
    m_backend.Restart();
    // Levels that were fetched seconds ago would come from the cache.
    m_settings.m_platform.m_clock.Shift(60);
    Start();
    Await(LEVELS, 2);
    EXPECT_EQ(m_backend.Count("POST users"), 1);
    EXPECT_EQ(m_backend.Count("GET users/" + playerId), 1);
    EXPECT_EQ(m_backend.Count("PUT users"), updates);
    for (const auto& request : m_backend.Requests()) EXPECT_EQ(request.m_status, 200) << request.m_call.m_path;
    m_backend.WithStore(
        [&](devserver::Store& store) { EXPECT_EQ(store.PlayerDocument(playerId, "player")["country"], "US"); });
}

TEST_F(OnlineGameTest, AChangedSettingReachesTheGameAndIsStillThereOffline) {
    Start();
    Await(SETTINGS);
    m_backend.Change("settings", R"({"links": {"appstoreAndroidURL": "https://example.com/moved"}})");
    platform::Get().m_clock.Shift(601);
    // Called for its effect: reading settings that have grown old is what asks for them again. The
    // value it returns may still be the old one.
    StoreLink();
    Await(SETTINGS, 2);
    EXPECT_EQ(StoreLink(), "https://example.com/moved");

    // With no back end to ask, the link can come from the cache alone.
    StartOffline();
    EXPECT_EQ(StoreLink(), "https://example.com/moved");
}

TEST_F(OnlineGameTest, AnArmySizeNoArmyCanHoldIsCutUntilTheBackEndIsMended) {
    const auto serveArmySize = [&](const std::string& size) {
        m_backend.Change("settings",
                         R"({"upgrades": {"armyUpgradeSettings": {"value": {"initialValue": )" + size + "}}}}");
    };
    // The first run serves to put the huge size into the cache; the cut is looked for in the
    // second.
    serveArmySize("1e9");
    Start();
    Await(SETTINGS);
    Quit();
    // The army is built from the cached document, before the fresh one is asked for.
    const size_t before = m_log.Text().size();
    Start();
    EXPECT_EQ(drive::Autoplay(*m_game, 1, false).at(0).m_army, ProjectUpgradeManager::MAX_ARMY_SIZE);
    // The log writes the number in full, though the document has it as 1e9.
    const std::string logged = m_log.Text().substr(before), cut = "an army of 1000000000 soldiers";
    EXPECT_NE(logged.find(cut), std::string::npos);
    EXPECT_EQ(logged.find(cut), logged.rfind(cut)) << "once a run";

    serveArmySize("2");
    platform::Get().m_clock.Shift(601);
    Vexlin::GetGameSettings();
    // One request came from each of the two starts, and the third from reading the settings after
    // the clock moved.
    Await(SETTINGS, 3);
    Quit();
    // The army already standing was built from the old document, so the mended size is looked for
    // in a fresh run.
    Start();
    drive::Autoplay(*m_game, 0, false);
    EXPECT_EQ(drive::GetStanding().m_living[0], 2);
}

TEST_F(OnlineGameTest, AStageThatListsMoreEnemiesThanAFightHoldsFieldsTheFirstOnes) {
    // The first level's last two stages list 3,000 enemies each, told apart by their health.
    devserver::Json chunks;
    m_backend.WithStore([&](devserver::Store& store) { chunks = store.Document("level_001")["chunks"]; });
    ASSERT_EQ(chunks.size(), 3u);
    devserver::Json horde = devserver::Json::array();
    // Health rises with the place in the list, so the values on the field tell which of the
    // enemies were taken.
    for (int health = 1; health <= 3000; ++health) {
        horde.push_back(chunks[0]["units"][0]);
        horde.back()["health"] = health;
    }
    chunks[1]["units"] = chunks[2]["units"] = horde;
    m_backend.Change("level_001", devserver::Json{{"chunks", chunks}}.dump());
    Start();
    Await(LEVELS);
    Quit();

    // The number is spelt out in the text, so it has to change together with
    // ChunkData::MAX_ENEMIES.
    const std::string cut = "only the first 150 take the field";
    // Two stages are too long, yet the line may appear once: the report is made per run, not per
    // stage.
    StartLoggingOnce(cut);
    // Checked before either horde stands on the field, which on its own would stall the start.
    for (const int stage : {1, 2}) {
        ASSERT_EQ(LevelManager::Instance()->GetChunkData(stage)->NumberOfEnemies(), ChunkData::MAX_ENEMIES);
    }

    GameProgressManager::Instance()->OverrideStage(1);
    Quit();
    StartLoggingOnce(cut);
    // Healths 1, 2, 3 and so on up to the limit: the front of the list in its own order, without
    // gaps. Whole numbers this small are exact as floats, so they can be compared directly.
    std::vector<float> first(ChunkData::MAX_ENEMIES);
    std::iota(first.begin(), first.end(), 1.0f);
    EXPECT_EQ(FieldedEnemies(), first);

    const drive::Fight fight = drive::Autoplay(*m_game, 1, false).at(0);
    EXPECT_EQ(fight.m_stage, 1);
    EXPECT_EQ(fight.m_enemies, ChunkData::MAX_ENEMIES);
}

TEST_F(OnlineGameTest, ALevelThatListsMoreStagesThanItHoldsBuildsTheFirstOnesAndEndsAtTheLast) {
    // Stages count from 0, so with one stage too many the last kept has the index MAX_STAGES - 1,
    // and MAX_STAGES is the first that is left out.
    ServeStages(LevelSize::MAX_STAGES + 1);
    // A save from a longer level, at the first stage that is left out.
    CacheLevelsAndSaveAt(LevelSize::MAX_STAGES);

    const std::string cut = fmt::format("only the first {} are built", LevelSize::MAX_STAGES);
    StartLoggingOnce(cut);
    const LevelManager& levels = *LevelManager::Instance();
    EXPECT_EQ(levels.GetLevelChunkCount(), LevelSize::MAX_STAGES);
    // An index past the end gives the last chunk again, so equal results show that no further one
    // exists.
    EXPECT_EQ(levels.GetChunkData(LevelSize::MAX_STAGES), levels.GetChunkData(LevelSize::MAX_STAGES - 1))
        << "no chunk is built past the last kept stage";
    EXPECT_EQ(std::ssize(engine::World::Get().Root().GetAllInChildren<PipUI>(true)), LevelSize::MAX_STAGES);
    EXPECT_EQ(GameProgressManager::CurrentStage(), 0) << "as for a level that the back end has shortened";
    // Stage 0 has the enemy with health 1, so the field agrees with the stage that the progress
    // reports.
    EXPECT_THAT(FieldedEnemies(), ElementsAre(1));
    // The cut must work on a copy. If it changed the cached document, the stages left out would be
    // lost to later readers of the cache.
    const auto cached = Server().m_server->GetObjectFromCache<GameRequests::Level>("level_001");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(std::ssize(cached->chunks), LevelSize::MAX_STAGES + 1) << "the cache keeps the level as it was served";
    EXPECT_EQ(std::ssize(levels.ActiveLevel()->chunks), LevelSize::MAX_STAGES);
    EXPECT_EQ(levels.ActiveLevel()->chunks.capacity(), LevelSize::MAX_STAGES) << "the cut holds no more";

    GameProgressManager::Instance()->OverrideStage(LevelSize::MAX_STAGES - 1);
    Quit();
    StartLoggingOnce(cut);
    // The last kept stage has the index MAX_STAGES - 1, and its enemy one more than that in
    // health.
    EXPECT_THAT(FieldedEnemies(), ElementsAre(LevelSize::MAX_STAGES));
    const drive::Fight fight = drive::Autoplay(*m_game, 1, false).at(0);
    ASSERT_TRUE(fight.m_won);
    EXPECT_EQ(fight.m_stage, LevelSize::MAX_STAGES - 1);
    // Winning there moves on to the second level, index 1, and does not look for the stage that
    // was cut.
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 1) << "the last kept stage ends the level";
    EXPECT_EQ(GameProgressManager::CurrentStage(), 0);
}

TEST_F(OnlineGameTest, ALongLevelStartedAtALateSaveFightsItsStageOnTheGround) {
    // Stage 18 lies past the ground of the shipped levels.
    for (const auto& [stages, saved] : {std::pair{20, 18}, {LevelSize::MAX_STAGES, LevelSize::MAX_STAGES - 3}}) {
        SCOPED_TRACE(fmt::format("stage {} of {}", saved, stages));
        ServeStages(stages);
        CacheLevelsAndSaveAt(saved);
        Start();
        ASSERT_EQ(LevelManager::Instance()->GetLevelChunkCount(), stages);
        const drive::Fight fight = drive::Autoplay(*m_game, 1, false).at(0);
        EXPECT_EQ(fight.m_stage, saved);
        EXPECT_GE(fight.m_army, 2);
        EXPECT_EQ(fight.m_enemies, 1) << "the enemy stands on the field at the charge";
        EXPECT_TRUE(fight.m_won);
        std::vector<float> heights;
        // A pawn on a stage without ground under it would fall, and its height would leave the
        // range around 0 that is allowed below.
        for (const auto& pawn : TeamsManager::Instance()->GetAllAlivePawns()) heights.push_back(pawn->GetPosition().y);
        EXPECT_THAT(heights, Each(FloatNear(0, 0.5f))) << "the winners stand on the ground";
        EXPECT_EQ(GameProgressManager::CurrentStage(), saved + 1);
        Quit();
    }
}

TEST_F(OnlineGameTest, TheCurrentStagesPipIsWholeOnTheScreenForALevelAtTheCeiling) {
    // The active mark of the current stage's pip, as it stands on the screen now.
    const auto currentPip = [] {
        std::vector<engine::ui::Placement> placements;
        for (const auto* canvas : engine::World::Get().Root().GetAllInChildren<engine::ui::Canvas>()) {
            engine::ui::PlaceCanvas(*canvas, placements);
        }
        std::vector<engine::ui::Placement> active;
        for (const PipUI* pip : engine::World::Get().Root().GetAllInChildren<PipUI>()) {
            // The active mark of another stage's pip is not among the placements, so the search
            // drops it. One hit is expected, and a second would mean that two stages are shown as
            // current.
            const auto placed = std::ranges::find(placements, pip->m_activePip.Get(), &engine::ui::Placement::m_object);
            if (placed != placements.end()) active.push_back(*placed);
        }
        return active;
    };
    ServeStages(LevelSize::MAX_STAGES);
    // One stage at the start of the longest row and one near its end, since a row that fits at one
    // end may still run off the screen at the other.
    for (const int stage : {0, LevelSize::MAX_STAGES - 3}) {
        CacheLevelsAndSaveAt(stage);
        Start();
        drive::Autoplay(*m_game, 0, false);
        EXPECT_EQ(std::ssize(engine::World::Get().Root().GetAllInChildren<PipUI>()), LevelSize::MAX_STAGES);
        // The first three sizes have the same proportions, 9 to 16, at different scales; the last
        // is narrower for its height.
        for (const glm::ivec2& size : {glm::ivec2{540, 960}, {720, 1280}, {360, 640}, {444, 960}}) {
            SCOPED_TRACE(fmt::format("stage {} at {}x{}", stage, size.x, size.y));
            engine::World::Get().m_screen.m_size = size;
            // Gives the interface time to lay itself out for the new size before it is measured.
            m_game->Wait(0.1);
            const auto active = currentPip();
            ASSERT_EQ(active.size(), 1u);
            const glm::mat2& axes = active[0].m_axes;
            // Half the width and height of the upright box around a mark that may be turned or
            // scaled. With upright axes of length 1 and a size of 20 by 10 the reach is 10 by 5,
            // and the centre minus and plus it gives the two corners checked below.
            const engine::Vec2 reach =
                (glm::abs(axes[0]) * active[0].m_size.x + glm::abs(axes[1]) * active[0].m_size.y) / 2.0f;
            EXPECT_THAT((std::array{active[0].m_centre - reach, active[0].m_centre + reach}),
                        Each(AllOf(Field(&engine::Vec2::x, AllOf(Ge(0), Le(size.x))),
                                   Field(&engine::Vec2::y, AllOf(Ge(0), Le(size.y))))));
        }
        Quit();
    }
}

TEST_F(OnlineGameTest, UselessAnswersNeverCostTheCachedSettingsOrLevels) {
    m_backend.Change("settings", R"({"links": {"appstoreAndroidURL": "https://example.com/good"}})");
    Start();
    Await(LEVELS);
    devserver::Json order;
    m_backend.WithStore([&](devserver::Store& store) { order = store.OfType({"level_order"}).at(0); });
    // A number stands where the list of level ids belongs, so the answer arrives and parses but
    // orders nothing.
    m_backend.Change(order["object_id"], R"({"ordered_level_ids": 5})");
    // The largest possible date makes this answer newer than the good one, so its age cannot be
    // what keeps it out; its links are a number and hold no address.
    m_backend.Force(SETTINGS,
                    devserver::Answer({{"settings", {{"gameID", 7}, {"updated_on", INT64_MAX}, {"links", 1}}}}));
    Quit();
    // The clock moves on so that the next start asks again and really meets the useless answers.
    m_settings.m_platform.m_clock.Shift(3600);
    Start();
    Await(LEVELS, 2);
    Quit();

    StartOffline();
    // Offline, the cache is the one source left, so a good document that had been overwritten
    // would show here.
    EXPECT_EQ(StoreLink(), "https://example.com/good");
    EXPECT_TRUE(m_levels->GetLevel(0));
}

TEST_F(OnlineGameTest, GroupsDrawnForAFailedRegistrationGoWithTheNext) {
    m_backend.Force("POST users", {500});
    Start();
    Await("POST users");
    // The group is drawn on the client, so it is known although the registration has failed.
    const auto group = Server().GetClientABGroupIDFromTestID("baseline");
    ASSERT_TRUE(group);
    Quit();
    Start();
    Await("POST users", 2);

    EXPECT_EQ(Server().GetClientABGroupIDFromTestID("baseline"), group);
    // Both attempts are checked: the failed one already carried the group, and the second repeats
    // it. The back end gets the bare letter, so "baseline_a" is sent as A.
    for (auto& registration : m_backend.Requests("POST users")) {
        EXPECT_EQ(registration.m_payload["client_ab_groups"]["baseline"], group == "baseline_a" ? "A" : "B");
    }
}

TEST_F(OnlineGameTest, AVersionErrorShowsThePopUpThatLeadsToTheStore) {
    // 426 is the HTTP status Upgrade Required.
    m_backend.Force("POST users", {426});
    Start();
    ASSERT_TRUE(m_game->RunUntil([] { return drive::IsShowing("PopupForceUpgrade"); }));
    EXPECT_THAT(TakeCalls("social"),
                Contains(platform::Call{
                    "social", "event", {"forced_upgrade_popup"}, {{"game_edition_version", "1.1.0.1565"}}}));
    Tap("UpgradeButton");
    m_game->Wait(1);
    // Taking the calls with an exact matcher also shows that one tap opens the link once. The
    // pop-up stays afterwards, since the version is still refused when the player returns from the
    // store.
    EXPECT_THAT(TakeCalls("url"), ElementsAre(platform::Call{"url", "open", {StoreLink()}}));
    EXPECT_TRUE(drive::IsShowing("PopupForceUpgrade"));
}

TEST_F(OnlineGameTest, AKillAfterAPauseResendsOnlyTheAnalyticsBatchWhoseAnswerNeverCame) {
    // The pause flushes analytics and writes the cache before the batch goes out. Its answer is processed only once
    // the app resumes, which a phone often never does before it kills the app.
    const auto pauseWith = [&](const char* event, bool resume = true) {
        VXCore::Keystone::Instance().Analytics().SendEvent(event);
        // Counted before the pause, because the pause itself sends the batch.
        const int before = m_backend.Count(ANALYTICS);
        m_game->Pause();
        if (resume) m_game->Resume();
        EXPECT_TRUE(m_game->RunUntil([&] { return m_backend.Count(ANALYTICS) > before; }, 30));
        const devserver::Json batch = m_backend.Requests(ANALYTICS).back().m_payload;
        // Makes sure that the latest upload is the batch with this event and not another that
        // happened to go out.
        EXPECT_THAT(batch["request_data"].get<std::string>(), HasSubstr(event));
        return batch;
    };

    Start();
    Await(LEVELS);
    const std::string playerId = Server().GetPlayerID();
    const devserver::Json answered = pauseWith("answered_before_the_kill");
    Await(ANALYTICS, m_backend.Count(ANALYTICS));
    Kill();
    Start();
    Await("GET users/" + playerId);
    const devserver::Json answeredWhilePaused = pauseWith("answered_while_paused", false);
    // The answer has reached the device, but the app is killed without having resumed.
    ASSERT_TRUE(m_game->RunUntil([] { return !platform::Get().m_http.IsBusy(); }, 30));
    Kill();
    Start();
    Await("GET users/" + playerId, 2);
    // The back end records the upload but holds its answer back, so the kill falls between the
    // two.
    m_backend.Hang(ANALYTICS);
    const devserver::Json unanswered = pauseWith("unanswered_at_the_kill");
    Kill();
    // Has to come before the next start, or the resent batch would wait for an answer as well.
    m_backend.Release();
    // Once it is answered, the batch that came back from the disk stays answered too.
    StartUntilSentThenOnceMore(unanswered, 2, playerId, 4);

    // The player was asked for once in each run after the first: twice above, then as the third
    // and fourth call in the two starts of the helper. The first run registered him instead.
    EXPECT_EQ(Sent(answered), 1);
    EXPECT_EQ(Sent(answeredWhilePaused), 1);
    EXPECT_EQ(Sent(unanswered), 2);
    // A single copy in the back end's log, as well as a single upload.
    EXPECT_EQ(Logged(playerId, "answered_before_the_kill"), 1);
}

TEST_F(OnlineGameTest, AnAnalyticsBatchRefusedByAStartDuringMaintenanceIsDeliveredOnceByTheFirstStartAfterIt) {
    const auto turnedAway = [&](std::string_view route) {
        // Goes by the status that was sent, so requests still waiting for their answer do not
        // count as refused.
        const auto requests = m_backend.Requests(route);
        return std::ranges::count(requests, 503, &TestBackend::Received::m_status);
    };
    Start();
    Await(LEVELS);
    const std::string playerId = Server().GetPlayerID();
    // Maintenance begins as the pause sends the batch.
    m_backend.Force("", {503}, 1000);
    VXCore::Keystone::Instance().Analytics().SendEvent("refused_by_maintenance");
    m_game->Pause();
    m_game->Resume();
    // Waits for the refusal itself and then for all traffic to end, so that the kill does not fall
    // into a request that is still open.
    ASSERT_TRUE(m_game->RunUntil([&] { return turnedAway(ANALYTICS) > 0 && !platform::Get().m_http.IsBusy(); }, 30));
    const devserver::Json batch = m_backend.Requests(ANALYTICS).back().m_payload;
    ASSERT_THAT(batch["request_data"].get<std::string>(), HasSubstr("refused_by_maintenance"));
    Kill();

    // The batch from the file goes out with the start-up requests, and is refused once another refusal has paused
    // the queue.
    m_backend.Hang(ANALYTICS);
    // The upload's answer is held back while the player's request is refused, which fixes the
    // order of the two refusals. Without the hold they could come in either order.
    Start();
    ASSERT_TRUE(m_game->RunUntil([&] { return turnedAway("GET users") > 0 && Sent(batch) == 2; }, 30));
    // Time for the game to take in the first refusal and pause its queue before the batch gets its
    // own.
    m_game->Wait(1);
    m_backend.Release();
    ASSERT_TRUE(m_game->RunUntil([] { return !platform::Get().m_http.IsBusy(); }, 30));
    Quit();

    m_backend.Unforce();
    // The batch went out at the pause and in the refused start, so the first start after
    // maintenance makes it three. The player's request was made once in the refused start, so the
    // helper's two starts bring it to the third.
    StartUntilSentThenOnceMore(batch, 3, playerId, 3);

    EXPECT_EQ(Sent(batch), 3);
    EXPECT_EQ(Logged(playerId, "refused_by_maintenance"), 1);
}

TEST_F(OnlineGameTest, AServerThatNeverAnswersHoldsUpNeitherPlayNorQuitting) {
    m_backend.Hang("");
    Start();
    // One request and no more: while the registration has no answer, the others wait behind it.
    ASSERT_TRUE(m_game->RunUntil([&] { return m_backend.Count() == 1; }));
    m_game->Wait(1);
    // Levels have to be there without the back end, since not one answer has come in during this
    // run.
    EXPECT_TRUE(m_levels->GetLevel(0));
    EXPECT_TRUE(platform::Get().IsBusy());
    Quit();
    // A status of 0 means that the back end had still sent no answer when the game quit, so Quit
    // did not wait for one.
    EXPECT_EQ(m_backend.Requests().at(0).m_status, 0);
}

} // namespace
