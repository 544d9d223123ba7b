/*
 * Runs the game against a test back end and checks what its analytics sends to that back end and
 * to the SDKs. A test starts the game first, with Start or StartRegistered, because Handler
 * reaches into the running game. Records that went to the back end are read with Received from the
 * requests that it kept, while calls to an SDK are taken with Told or TakeCalls. Taking uses the
 * calls up, so a test often takes once to discard the calls of the start and again to see its own.
 * The last two tests read the text that the debug provider draws.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "core/facade/vexlin.h"
#include "drive/commands.h"
#include "services/analytics/analytic_debug_provider.h"
#include "services/analytics/analytics_handler.h"
#include "settings/game_settings.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace {

using namespace VXAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public GameTest {
protected:
    // Looks the handler up at each call instead of keeping a reference, so a test that restarts
    // the game has none to refresh.
    static AnalyticsHandler& Handler() { return *VXCore::Keystone::Instance().Analytics().m_analyticsHandler; }

    // Joins a call's arguments with spaces, so that one call compares as one string. An empty
    // argument shows up as two spaces in a row, and the call's own name is left out.
    static std::vector<std::string> Told(std::string_view service) {
        std::vector<std::string> calls;
        for (const auto& call : TakeCalls(service)) calls.push_back(fmt::format("{}", fmt::join(call.m_args, " ")));
        return calls;
    }

    // The config must point at the test back end before Start. The wait ends once the settings
    // have been requested and no platform work is left, so a test begins with a quiet game. A
    // failed ASSERT leaves just this helper, and the test that called it would run on.
    void StartRegistered() {
        m_backend.Configure(m_settings.m_platform.m_config);
        Start();
        ASSERT_TRUE(m_game->RunUntil([&] { return m_backend.Count("games-settings") && !platform::Get().IsBusy(); }));
        m_game->Wait(1);
    }

    /// The records that the back end has accepted, whose type begins with `prefix`.
    std::vector<devserver::Json> Received(std::string_view prefix = "test") const {
        // Keeps the order of the requests and of the events in each, which lets a test index the
        // records in the order of sending.
        std::vector<devserver::Json> records;
        for (const auto& request : m_backend.Requests("analytics_events")) {
            for (const auto& record : request.m_arguments["events"]) {
                const std::string type = record["event_type"];
                // A request that was answered with another status than 200 does not count as
                // received. The default prefix leaves out the game's own events, such as
                // session_length.
                if (request.m_status == 200 && type.starts_with(prefix)) records.push_back(record);
            }
        }
        return records;
    }

    TestBackend m_backend;
};

TEST_F(Analytics, EventsReachTheBackEndInBatchesOfThirty) {
    StartRegistered();
    // Starts from an empty batch, so that the thirty counted below begin with test_first.
    Handler().FlushSession();
    // Slash, hyphen and space in a text value each come back as an underscore, while the number
    // and the flag keep their types.
    Handler().SendEvent("test_first", {{"place", "a/b-c d"}, {"count", 3}, {"flag", true}});
    // Neither this event, with one name given twice, nor the next, with a value that JSON cannot
    // hold, takes a place in the batch.
    Handler().SendEvent("test_twice", {{"name", 1}, {"name", 2}});
    Handler().SendEvent("test_unwritable", "value", NAN);
    // Sends 28 events, which makes 29 with test_first: one short of a batch, so nothing has gone
    // out after two seconds.
    for (int i = 1; i < 29; ++i) Handler().SendEvent("test");
    m_game->Wait(2);
    EXPECT_THAT(Received(), IsEmpty());
    EXPECT_TRUE(m_log.Contains("Analytic event test_twice with Param array contained errors. "));

    // The thirtieth record completes the batch.
    Handler().SendEvent("test");
    ASSERT_TRUE(m_game->RunUntil([&] { return Received().size() == 30; }, 10));
    const auto records = Received();
    EXPECT_EQ(records[0]["parameters"], devserver::Json({{"place", "a_b_c_d"}, {"count", 3}, {"flag", true}}));
    // The five fields are event_type, parameters, cumulative_session_time, device_time_ms and
    // order.
    EXPECT_EQ(records[0].size(), 5);
    EXPECT_TRUE(records[0]["cumulative_session_time"].is_number_integer());
    // The tolerance of 15 seconds leaves room for the clock to move on during the waits above.
    EXPECT_NEAR(records[0]["device_time_ms"].get<double>(), platform::Get().m_clock.EpochMillis(), 15000);
    EXPECT_TRUE(records[1]["parameters"].is_null());
    // Also shows that the two rejected events used up no order number, since the thirty records
    // are numbered without a gap.
    EXPECT_EQ(records[29]["order"], records[0]["order"].get<int>() + 29);
}

TEST_F(Analytics, TheSessionThatAQuitEndsIsReportedAndCountedOnce) {
    StartRegistered();
    // The shift is in seconds and the reported length in milliseconds, so 100 here must come back
    // as more than 100'000.
    platform::Get().m_clock.Shift(100);
    Quit();
    // The ended session's record is looked for in the next run.
    StartRegistered();
    ASSERT_TRUE(m_game->RunUntil([&] { return !Received("session_length").empty(); }, 10));
    const devserver::Json record = Received("session_length").front();
    const int64_t length = record["parameters"]["session_length"];
    EXPECT_GT(length, 100'000);
    // The total is in whole seconds. Were the session added twice, the total would be about double
    // the length divided by 1000.
    EXPECT_EQ(record["cumulative_session_time"], length / 1000);
}

TEST_F(Analytics, PagesWaitForAPlayerIdAndSurviveAKill) {
    const auto page = [&](int number) {
        return m_directory.Path() / fmt::format("data/files/cached_analytics_{}", number);
    };
    // Each round stands for a run that is killed: the pause writes the waiting event to a page,
    // and the next Start comes with no Quit. The back end is not configured yet, so the pages pile
    // up as numbers 0, 1 and 2.
    for (const char* event : {"test_0", "test_1", "test_2"}) {
        Start();
        Handler().SendEvent(event);
        m_game->Pause();
    }
    EXPECT_EQ(platform::Prefs().GetInt("num_analytics_pages"), 3);
    // Cuts the middle page off inside a string, so that it no longer parses. Its event is lost,
    // but the pages on either side must still be sent, which leaves two records.
    platform::ReplaceFile(page(1), "[{\"cut off");

    StartRegistered();
    ASSERT_TRUE(m_game->RunUntil([&] { return Received().size() == 2; }, 10));
    EXPECT_EQ(platform::Prefs().GetInt("num_analytics_pages"), 0);
    // The damaged page has to go as well, or it would stay on the device with the count back at 0.
    for (int number = 0; number < 3; ++number) EXPECT_FALSE(platform::FileExists(page(number)));
}

TEST_F(Analytics, AnUploadCutShortByAKillIsSentAtTheNextStart) {
    StartRegistered();
    platform::Get().m_http.SetOnline(false);
    // With the network off, the pause starts an upload that cannot succeed, and the next Start
    // takes the place of a kill. The record must therefore have been kept on the device.
    Handler().SendEvent("test");
    m_game->Pause();
    Start();
    EXPECT_TRUE(m_game->RunUntil([&] { return Received().size() == 1; }, 10));
}

TEST_F(Analytics, SamplingListsAndTheRecordingSwitchChooseWhatIsSent) {
    // For the social provider, test_c stays out although the first list names it, the empty list
    // does not shut test_a out, and the black list wins over the white list for test_b. That
    // leaves test_a.
    m_backend.Change("settings", R"({"analyticsSampling": {"peltaMandatoryEvents": ["test_c"], "samplingLists": [
        {"isWhiteList": true, "providers": ["Social"], "events": ["test_c"]},
        {"isWhiteList": true, "providers": ["Social"], "events": ["test_a", "test_b"]},
        {"isWhiteList": true, "providers": ["Social"], "events": []},
        {"isWhiteList": false, "providers": ["Social"], "events": ["test_b"]}]}})");
    StartRegistered();
    // With recording off, the back end should get just the mandatory test_c. The social provider
    // is not bound by this switch and still gets test_a.
    Handler().SetPlayerRecordPeltaAnalytics(false);
    Told("social");
    for (const char* event : {"test_a", "test_b", "test_c"}) Handler().SendEvent(event);
    EXPECT_THAT(Told("social"), ElementsAre("test_a"));

    // One waiting record is far short of a batch of thirty, so the test calls ChangePlayerID, with
    // the id unchanged, to have it sent.
    Handler().ChangePlayerID(VXCore::Keystone::Instance().Server().GetPlayerID());
    ASSERT_TRUE(m_game->RunUntil([&] { return !Received().empty(); }, 10));
    ASSERT_EQ(Received().size(), 1);
    EXPECT_EQ(Received()[0]["event_type"], "test_c");
}

TEST_F(Analytics, TheSdksAreToldOfProgressAndPurchases) {
    Start();
    Told("");
    Handler().SendProgressionEvent(12, 3, ProgressPhase::LEVEL_PROGRESS, ProgressState::COMPLETE);
    // An explicit score of 0 must reach the SDK, whereas the call above gives no score and shows
    // no fifth argument.
    Handler().SendProgressionEvent(1, 0, ProgressPhase::FIGHT_WITH_BOSS, ProgressState::FAIL, 0);
    EXPECT_THAT(Told("game_metrics"),
                ElementsAre("complete Level_12 Stage_3 Level_Progress", "fail Level_1 Stage_0 Fight_With_Boss 0"));

    // Three receipts give two calls. A payload with its own JSON and signature goes as signed,
    // with the place of the transaction id empty; text that is not JSON goes as unsigned with T1;
    // and JSON without a payload is logged as an error and not passed on.
    for (const char* receipt : {R"({"Payload": "{\"json\": \"data\", \"signature\": \"sig\"}"})", "plain", "{}"}) {
        Handler().SendProductPurchased({2.99, "USD", "no_ads", "T1", receipt});
    }
    EXPECT_THAT(Told("attribution"), ElementsAre("no_ads USD 1 2.99  signed", "no_ads USD 1 2.99 T1 unsigned"));
    EXPECT_TRUE(m_log.Contains("SendProductPurchased for product no_ads contained errors. "));
}

TEST_F(Analytics, TheSocialSdkGetsEachValueAsItsOwnType) {
    Start();
    TakeCalls("social");
    // Sent; as the SDK should get it; as the driver's calls show it, and the type that they name. Text that reads as
    // a number stays text; an absent value, which the SDK cannot take, goes as its JSON text.
    struct Case {
        ParamValue m_sent;
        platform::SdkValue m_received;
        nlohmann::json m_shown;
        std::string_view m_type;
    };
    // The type follows what was sent and not the size of the value: an int64_t of 3 stays int64. A
    // float must stay a float too, since 0.1F widened to double would read as about 0.1000000015
    // instead of 0.1.
    const std::vector<Case> cases{
        {3, int32_t{3}, 3, "int32"},
        {int64_t{3}, int64_t{3}, 3, "int64"},
        {int64_t{1} << 40, int64_t{1} << 40, int64_t{1} << 40, "int64"},
        {0.1, 0.1, 0.1, "double"},
        {0.1F, 0.1F, 0.1, "float"},
        {true, true, true, "bool"},
        {false, false, false, "bool"},
        {std::string("a/b c"), "a_b_c", "a_b_c", "string"},
        {std::string("7"), "7", "7", "string"},
        {std::monostate(), "null", "null", "string"},
    };
    std::vector<Param> sent;
    platform::SdkParameters expected;
    nlohmann::json shown;
    nlohmann::json types;
    for (const auto& [value, received, show, type] : cases) {
        // The size is read before the push, so the names run p0, p1, p2 and so on. They must
        // differ, because a repeated name spoils the whole event.
        const std::string name = fmt::format("p{}", sent.size());
        sent.push_back({name, value});
        expected.emplace_back(name, received);
        shown[name] = show;
        types[name] = type;
    }
    Handler().SendEvent("test_typed", sent);
    const auto calls = TakeCalls("social");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_THAT(calls[0].m_args, ElementsAre("test_typed"));
    EXPECT_EQ(calls[0].m_parameters, expected);

    // The first event was used up by TakeCalls, so it is sent again for the driver's command to
    // list.
    Handler().SendEvent("test_typed", sent);
    std::istringstream command("calls");
    std::ostringstream answer;
    ASSERT_TRUE(drive::RunCommands(*m_game, command, answer, true));
    auto listed = nlohmann::json::parse(answer.str())["calls"];
    const auto event =
        std::ranges::find(listed, nlohmann::json("social"), [](const auto& call) { return call["service"]; });
    ASSERT_NE(event, listed.end());
    EXPECT_EQ((*event)["args"], nlohmann::json::array({"test_typed"}));
    EXPECT_EQ((*event)["parameters"], shown);
    EXPECT_EQ((*event)["types"], types);
}

TEST_F(Analytics, TheGameStartsTheSdksTooAndActivatesTheAppOnEachResume) {
    const auto count = [](const std::vector<platform::Call>& calls, std::string_view service, std::string_view name) {
        return std::ranges::count_if(
            calls, [&](const auto& call) { return call.m_service == service && call.m_call == name; });
    };
    // Starts from 30, so that the 60 found a second later must have been set by the game.
    Start([] { engine::World::Get().m_screen.m_targetFrameRate = 30; });
    m_game->Wait(1);
    EXPECT_EQ(engine::World::Get().m_screen.m_targetFrameRate, 60);
    // Takes the calls of both services at once, as a second take would no longer find them.
    const auto atStart = platform::Get().m_calls.Take();
    // Once by its provider, and once by the game.
    EXPECT_EQ(count(atStart, "social", "initialise"), 2);
    EXPECT_EQ(count(atStart, "game_metrics", "initialise"), 2);

    m_game->Pause();
    // Taking here also clears the list, so the count after the resume covers the resume alone.
    EXPECT_EQ(count(TakeCalls("social"), "social", "activate_app"), 0);
    m_game->Resume();
    EXPECT_EQ(count(TakeCalls("social"), "social", "activate_app"), 1);
}

TEST_F(Analytics, TheDebugProviderShowsRecentLinesNewestFirst) {
    Start();
    // The provider's text turns up under this object, which the test creates before it registers
    // the provider.
    const engine::Object& canvas = engine::CreateObject("DebugPopupCanvas");
    Handler().RegisterProvider(std::make_unique<AnalyticDebugProvider>());
    AnalyticDebugProvider::EnableOnScreenDebug(true);
    Handler().SendEvent("old");
    // After 11 seconds the line of "old" is past its time, so it is missing from the text below.
    m_game->Wait(11);
    Handler().SendEvent("hit", "power", 2);
    Handler().LogErrorEvent("oops", "why");
    EXPECT_EQ(canvas.GetInChildren<engine::ui::Text>()->m_text, "ERROR EVENT: oops, why\nhit:- power = 2\n");
}

TEST_F(Analytics, TheDebugProvidersLinesGoAsTheyAgeThoughNoneFollow) {
    Start();
    const engine::Object& canvas = engine::CreateObject("DebugPopupCanvas");
    Handler().RegisterProvider(std::make_unique<AnalyticDebugProvider>());
    AnalyticDebugProvider::EnableOnScreenDebug(true);
    // Finds the text anew at each call, so it gives what is on screen at that moment.
    const auto shown = [&] { return canvas.GetInChildren<engine::ui::Text>()->m_text; };
    Handler().SendEvent("first");
    m_game->Wait(6);
    // When both lines are checked, "first" is 6 seconds old and still shown. Five seconds later it
    // is 11 seconds old and gone, while "second" is 5 seconds old and stays.
    Handler().SendEvent("second");
    EXPECT_EQ(shown(), "second\nfirst\n");
    m_game->Wait(5);
    EXPECT_EQ(shown(), "second\n");
    // Now "second" is 11 seconds old. No event has followed it, so the text must be renewed as
    // time passes and not just when a line is added.
    m_game->Wait(6);
    EXPECT_EQ(shown(), "");
}

} // namespace
