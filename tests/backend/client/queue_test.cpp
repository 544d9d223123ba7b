/*
 * Tests of the request queue: sharing, caching, cancelling, repeating, timing out, freezing and
 * the handling of bad answers. A typical test forces replies on the back end, asks through
 * ClientTest, lets time run, and compares what the callers heard with what was sent. Nothing goes
 * out until frames run, so requests asked in a row can still join or be cancelled. An empty list
 * of outcomes carries meaning: the request was dropped or is still waiting, but it has not failed.
 */
#include "backend/client/client_test.h"

using namespace VXServer;
using namespace testing;

namespace {

constexpr auto LEVELS = "fraywork/levels";

struct QueueTest : ClientTest {
    // Settled first, so the registration is over before a test asks for anything.
    QueueTest() { StartSettled(); }
};

TEST_F(QueueTest, EqualRequestsShareOneExchangeAndAFailingCallbackCostsNobodyElse) {
    // Queued first, so the throwing callback stands ahead of the two callers that must still be
    // answered.
    m_server->QueueRequest(Levels(), "", {}, [](ResponseObjectHandler&) { throw std::logic_error("a caller's bug"); });
    const Caller first = Ask(Levels());
    const Caller second = AskAndSettle(Levels());

    EXPECT_EQ(m_backend.Count(LEVELS), 1);
    EXPECT_THAT(second->m_outcomes, ElementsAre("finished"));
    // Compares pointers: both callers hold the very same answer object.
    EXPECT_EQ(first->m_answer, second->m_answer);
}

TEST_F(QueueTest, ACachedAnswerIsFreshOnlyBetweenItsCreationAndTheTimeOut) {
    const int64_t created = AskAndSettle(Levels())->m_answer->GetCreationTime();
    // "finished" means the cached answer was fresh and nothing was queued; "cache" means the old
    // answer was handed over while a new request waits. The fresh ages come first, because the
    // stale ones leave an item in the queue.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "finished"}, {4999, "finished"}, {5000, "cache"}, {-1, "cache"}};
    for (const auto& [age, outcome] : cases) {
        // The back end's time is the device clock plus the offset, so the offset is taken off to
        // land exactly on the wanted age.
        m_platform->m_clock = platform::Clock(created + age - m_server->GetUTCOffset());
        EXPECT_THAT(Ask(Levels(), 5000)->m_outcomes, ElementsAre(outcome)) << age;
        EXPECT_EQ(m_server->GetRequestQueue().GetItems().empty(), outcome == std::string("finished")) << age;
    }
}

TEST_F(QueueTest, UnwritableArgumentsFailAtOnceAndAnItemThatCannotBeSentWaitsForTheNextPass) {
    Request request = Levels();
    // JSON has no form for NaN, so these arguments cannot be written and the error comes before
    // Ask returns.
    request.m_requestData.m_args.Set("ratio", NAN);
    EXPECT_THAT(Ask(request)->m_outcomes, ElementsAre("error -1"));
    EXPECT_THAT(m_server->GetRequestQueue().GetItems(), IsEmpty());

    const Caller caller = Ask(Levels());
    QueueItem& item = *m_server->GetRequestQueue().GetItems().at(0);
    // Spoiled only after queueing, so this failure comes at sending. The item returns to
    // NEW_REQUEST and goes out once the value is removed.
    item.m_request.m_unAuthPayload.Set("ratio", NAN);
    Pass(1);
    EXPECT_EQ(item.m_status, QueueStatus::NEW_REQUEST);
    EXPECT_THAT(caller->m_outcomes, IsEmpty());
    EXPECT_TRUE(m_log.Contains("a back-end request could not be sent"));

    item.m_request.m_unAuthPayload.Remove("ratio");
    Settle();
    EXPECT_THAT(caller->m_outcomes, ElementsAre("finished"));
}

TEST_F(QueueTest, CallersCanDropOut) {
    const Caller leaves = Ask(Levels(), 0, -1, "leaving");
    const Caller stays = Ask(Levels(), 0, -1, "staying");
    const std::string ditched = m_server->QueueRequest({.m_endpoint = "bank"}, "", {}, {});
    RequestQueue& queue = m_server->GetRequestQueue();
    queue.MarkRequestAsTrashable(ditched, true);
    queue.UnqueueRequest(ditched);
    // Both callers share one request, so cancelling a group takes away its own caller and leaves
    // the request running for the other.
    queue.CancelGroupRequest("leaving");
    Settle();

    EXPECT_THAT(leaves->m_outcomes, IsEmpty());
    EXPECT_THAT(stays->m_outcomes, ElementsAre("finished"));
    EXPECT_EQ(m_backend.Count("bank"), 0);
}

TEST_F(QueueTest, ProcessingPausesForThirtySecondsAndThenRepeats) {
    m_backend.Force(LEVELS, {202});
    const Caller caller = Ask(Levels());
    Pass(30);
    // Still one call after thirty seconds. The repeat comes while settling and gets an ordinary
    // answer, as the forced 202 is used up.
    EXPECT_EQ(m_backend.Count(LEVELS), 1);
    Settle();
    EXPECT_EQ(m_backend.Count(LEVELS), 2);
    EXPECT_THAT(caller->m_outcomes, ElementsAre("finished"));
}

TEST_F(QueueTest, ARedirectStepsTheEnvironmentDownForGoodAndRepeatsTheFirstHash) {
    // Three redirects and then a success make the four calls checked below.
    m_backend.Force(LEVELS, {421}, 3);
    Serve(LEVELS, "{}");
    EXPECT_THAT(AskAndSettle(Levels())->m_outcomes, ElementsAre("finished"));

    const auto sent = m_backend.Requests(LEVELS);
    ASSERT_THAT(sent, SizeIs(4));
    EXPECT_THAT(sent[0].m_call.m_host, StartsWith("localhost"));
    EXPECT_THAT(sent[1].m_call.m_host, StartsWith("127.0.0.1"));
    EXPECT_THAT(sent[1].m_call.m_query.at("request_data"), HasSubstr("https://127.0.0.1"));
    // The request data names the new host, yet the hash stays that of the first sending.
    EXPECT_EQ(sent[1].m_payload["request_data_hash"], sent[0].m_payload["request_data_hash"]);
    // Three redirects leave the index at 1, not 3, and the next run still starts off the live
    // environment.
    EXPECT_EQ(platform::Prefs().GetInt("currentServerEnviroment"), 1);

    m_world->SetPaused(true);
    Start();
    EXPECT_FALSE(m_server->IsCurrentEnvironmentLive());
}

TEST_F(QueueTest, MaintenanceALockAndAnOldVersionStopAllSendingForTheRun) {
    for (const int status : {503, 428, 423, 426}) {
        StartSettled();
        m_backend.Force(LEVELS, {status});
        const Caller caller = Ask(Levels());
        Pass(1);
        // Taken after the refusal. Neither a new request, nor a pause, nor two more minutes may
        // raise it.
        const int sent = m_backend.Count();
        EXPECT_EQ(m_backend.Requests(LEVELS).back().m_status, status);

        Ask({.m_endpoint = "bank"});
        m_server->HandlePause(true);
        Pass(120);
        EXPECT_EQ(m_backend.Count(), sent) << status;
        EXPECT_THAT(caller->m_outcomes, IsEmpty()) << status;
    }
}

TEST_F(QueueTest, ATimeOutFailsTheRequestAndItsLateAnswerIsIgnored) {
    m_backend.Hang(LEVELS);
    const Caller caller = Ask(Levels(), 0, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !caller->m_outcomes.empty(); }));
    EXPECT_EQ(caller->m_error, Table(R"({"code": -100, "status": "Max specified timeout reached"})"));

    // Lets the held answer through after its request has failed; the caller must not hear a second
    // outcome.
    m_backend.Release();
    Pass(1);
    EXPECT_THAT(caller->m_outcomes, ElementsAre("error -100"));

    const Caller prompt = Ask(Levels(), 0, 10);
    // Runs past the ten seconds, to show that the limit does not strike a request already
    // answered.
    Pass(12);
    EXPECT_THAT(prompt->m_outcomes, ElementsAre("finished"));
}

TEST_F(QueueTest, FreezingDropsOrdinaryRequestsUntilAnAnswerLiftsIt) {
    // Puts an answer in the cache before the freeze. While frozen, this route is served from
    // there, whereas the bank has nothing cached and is dropped.
    AskAndSettle(Levels());
    m_backend.Freeze(true);
    // The client learns of the freeze from this very answer, whose caller hears nothing.
    EXPECT_THAT(AskAndSettle({.m_endpoint = "games-settings"})->m_outcomes, IsEmpty());
    ASSERT_TRUE(m_server->GetRequestsFrozen());

    const int sent = m_backend.Count();
    EXPECT_THAT(AskAndSettle(Levels())->m_outcomes, ElementsAre("finished"));
    EXPECT_THAT(AskAndSettle({.m_endpoint = "bank"})->m_outcomes, IsEmpty());
    EXPECT_EQ(m_backend.Count(), sent);

    m_backend.Freeze(false);
    // The flag lets this request out in spite of the freeze, and its answer lifts it.
    EXPECT_THAT(AskAndSettle({.m_endpoint = "games-settings", .m_ignoreFrozenRequestsFlag = true})->m_outcomes,
                ElementsAre("finished"));
    EXPECT_FALSE(m_server->GetRequestsFrozen());
}

TEST_F(QueueTest, EveryBadAnswerEndsItsRequest) {
    // The real answer travels as JSON text inside a "response" string, so dump escapes it a second
    // time.
    const auto inner = [](std::string text) { return devserver::Json{{"response", text}}.dump(); };
    const std::string good = devserver::Answer(devserver::Resources({})).m_body;
    // A body that is no JSON object fails with the HTTP status, and a readable one with malformed
    // content with -1. The blanks come to 17 MiB ahead of a good answer, so size alone fails that
    // case. An inner code of 0 ends the request without a word to the caller, and a good body
    // finishes even under a 404.
    const std::pair<devserver::Reply, const char*> cases[] = {
        {{200, ""}, "error 200"},
        {{200, good.substr(0, good.size() / 2)}, "error 200"},
        {{200, "[1, 2]"}, "error 200"},
        {{200, std::string(100'000, '[')}, "error 200"},
        {{500, "<html>"}, "error 500"},
        {{200, std::string(17 << 20, ' ') + good}, "error 0"},
        {devserver::Refuse(409, "Taken"), "error 409"},
        {{400, R"({"message": 7, "status": "bad"})"}, "error -1"},
        {{200, R"({"response": 7})"}, "error -1"},
        {{200, inner("[]")}, "error -1"},
        {{200, inner(R"({"status": 200, "resources": {}, "time": -9223372036854775807})")}, "error -1"},
        {{200, inner(R"({"status": {"code": 200}, "resources": []})")}, "error -1"},
        {{200, inner(R"({"status": {"code": 200}, "resources": {"extra_data": 1}})")}, "error -1"},
        {{200, inner(R"({"status": {"code": 204}, "resources": {}})")}, "error 204"},
        {{200, inner(R"({"status": {"code": 0}, "resources": {}})")}, ""},
        {{200, inner(R"({"status": {"code": 200}, "resources": {"hits": 1, "order": [1, {}], "helper_objects": [],
                         "object_id": "hits", "creation_key": 3, "settings": 4}})")},
         "finished"},
        {{404, good}, "finished"},
    };
    std::vector<Caller> callers;
    for (const auto& [reply, outcome] : cases) {
        // Each case has a route of its own, since equal requests would share one exchange and one
        // reply.
        const std::string route = "case" + std::to_string(callers.size());
        m_backend.Force(route, reply);
        callers.push_back(Ask({.m_endpoint = route}));
        m_server->FlushQueue();
        Frames();
    }
    ASSERT_TRUE(RunUntil([&] { return m_server->GetRequestQueue().GetItems().empty(); }, 120));
    for (size_t i = 0; i < callers.size(); ++i) {
        // Joining the outcomes also catches a caller told twice, which would read
        // "finished,finished".
        EXPECT_EQ(fmt::to_string(fmt::join(callers[i]->m_outcomes, ",")), cases[i].second) << "case " << i;
    }
}

TEST_F(QueueTest, TheClientFollowsTheBackEndsClock) {
    // Puts the device less than 17 minutes after the start of 1970, in milliseconds, so nearly all
    // of the back end's time must come from the offset.
    m_platform->m_clock = platform::Clock(1'000'000);
    AskAndSettle(Levels());
    EXPECT_GT(m_server->GetUTCOffset(), 1'700'000'000'000);
    const int64_t offset = m_server->GetUTCOffset();
    // A second request is needed, because the first was sent before the answer that set this
    // offset.
    AskAndSettle(Levels());
    EXPECT_EQ(m_backend.Requests(LEVELS).back().m_payload["utc_offset"], std::to_string(offset));
}

} // namespace
