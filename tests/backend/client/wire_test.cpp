/*
 * Checks what the client puts on the wire and how it takes what comes back. The first two tests
 * build a payload or an exchange directly and compare it with fixed text, with nothing sent. The
 * others start the client against the test back end, ask, let the traffic settle, and then read
 * the requests that m_backend recorded or the outcomes that the caller heard. Changes to
 * m_settings and stored documents come before the step that uses them, so their order in a test
 * matters.
 */
#include "backend/client/client_test.h"
#include "backend/client/payload.h"
#include "backend/requests/bank_server.h"
#include "backend/requests/gdpr_server.h"
#include "backend/requests/partial_online_data.h"
#include "backend/requests/server_analytics.h"

using namespace VXServer;
using namespace testing;
using devserver::Json;

namespace {

using WireTest = ClientTest;

TEST_F(WireTest, TheRequestDataIsHashedInItsExactForm) {
    Request request{.m_endpoint = "games-settings"};
    BaseOptions().UpdateArgs(request.m_requestData.m_args);
    // A fixed time makes the text and its hash repeatable, so that both can be compared with
    // constants.
    request.m_requestData.m_time = 1700000000000;
    const json::Table payload =
        CreateAuthPayload({.m_authCreationKey = "k1"}, request, "https://live.example:743/games-settings");

    // The hash is taken over these very characters. A space after a colon or another order of the
    // keys would mean the same JSON but give another hash.
    EXPECT_EQ(
        payload.At("request_data").TextOrEmpty(),
        R"({"args":{"limit":1000, "sort_by":"new"}, "time":1700000000000, "uri":"https://live.example:743/games-settings"})");
    EXPECT_EQ(payload.At("request_data_hash").TextOrEmpty(), "YziW0kQ6pzsqxvHcr6d7YJXIMwzXaKQwdToFZrrn+Bs=");
}

TEST_F(WireTest, APlayerIdCannotSteerTheUrl) {
    Request request{.m_method = "PUT", .m_endpoint = "users", .m_uriObject = "a/../b?c#d&e"};
    const HTTP::Request exchange = CreateExchange({.m_authPlayerId = request.m_uriObject}, request, "https://h:1/");

    // The slashes, the question mark, the hash sign and the ampersand are escaped in the path and
    // in the query alike, so the id remains one path segment and one query value. The dots may
    // stay, as without bare slashes around them they name no parent directory.
    EXPECT_EQ(exchange.m_uri, "https://h:1/users/a%2F..%2Fb%3Fc%23d%26e?auth_player_id=a%2F..%2Fb%3Fc%23d%26e");
    EXPECT_THAT(exchange.GetHeaders(), ElementsAre("content-type: application/json"));
}

TEST_F(WireTest, RegistrationIsUnsignedAndLaterRequestsCarryTheWholePayload) {
    StartSettled();
    Request request = Levels();
    // These characters have a meaning of their own in a query string or in JSON, and one lies
    // outside ASCII. They must come back unchanged after both encodings.
    request.m_requestData.m_args = {{"odd", "a&b=c +%\"é"}};
    request.m_unAuthPayload = {{"auth_resource_variant", "laid over"}};
    EXPECT_THAT(AskAndSettle(request)->m_outcomes, ElementsAre("finished"));

    const auto registration = m_backend.Requests("POST users").at(0);
    EXPECT_EQ(registration.m_call.m_target, "/users");
    EXPECT_EQ(registration.m_arguments, Json::object());
    EXPECT_FALSE(registration.m_payload.contains("request_data_hash") ||
                 registration.m_payload.contains("auth_player_id"));
    EXPECT_THAT(registration.m_payload["install_id"].get<std::string>(), SizeIs(44));

    const auto fetch = m_backend.Requests("fraywork/levels").at(0);
    // The unordered matcher also fails on a key that is not listed, so a new query parameter has
    // to be added here.
    EXPECT_THAT(fetch.m_call.m_query,
                UnorderedElementsAre(Pair("install_id", registration.m_payload["install_id"].get<std::string>()),
                                     Pair("game_id", "fraywork"), Pair("game_edition_id", "android"),
                                     Key("game_edition_version"), Pair("auth_resource_variant", "laid over"),
                                     Key("utc_offset"), Key("request_data"), Key("request_data_hash"),
                                     Pair("auth_player_id", m_server->GetAuthPlayer().m_authPlayerId)));
    EXPECT_EQ(fetch.m_arguments["odd"], "a&b=c +%\"é");
}

TEST_F(WireTest, UploadsHaveTheirSpecialArguments) {
    StartSettled();
    GDPRServer().UpdateGDPRAgreed("v2", false, 1700000000000);
    ServerAnalytics::Send(ServerAnalytics::AnalyticsOptions({json::Table{{"name", "boot"}}}));
    using namespace PartialOnlineData;
    // The object type decides the name of the code's key: currency_code for the bank entry,
    // item_code for the inventory one.
    SendPartialOnlineData(
        {{{1, 5, "add", "won", ObjectType::BANK, "coins"}, {2, -1, "use", "", ObjectType::INVENTORY, "key"}},
         std::vector<std::string>{"bank"}},
        {}, {});
    Settle();

    const std::pair<const char*, const char*> expected[] = {
        {"PUT gdpr/consent", R"("consent_list":[{"consent_id":"v2","status":"refused","device_time":1700000000000}])"},
        {"POST analytics_events", R"("events":[{"name":"boot"}])"},
        {"POST partial-online-data",
         R"("queue":[{"mutation_index":1,"object_type":"bank","parameters":{"type":"add","amount":5,"description":"won","currency_code":"coins"}},)"
         R"({"mutation_index":2,"object_type":"base_inventory","parameters":{"type":"use","amount":-1,"description":"","item_code":"key"}}],)"
         R"("returned_object_types":["bank"])"}};
    // The text of the dump is compared, so the order of the keys counts too. Doubled braces come
    // out of the format as single ones.
    for (const auto& [route, arguments] : expected) {
        EXPECT_EQ(m_backend.Requests(route).at(0).m_arguments.dump(),
                  fmt::format(R"({{"limit":1000,"sort_by":"new",{}}})", arguments));
    }
}

TEST_F(WireTest, AClientHearsCachedAndFreshAnswersForAsLongAsItLives) {
    struct Owner : BankServer::IDelegate {
        MOCK_METHOD(void, GetBankSuccess, (ResponseObjectHandler&), (override));
        MOCK_METHOD(void, GetBankCacheSuccess, (ResponseObjectHandler&), (override));
        MOCK_METHOD(void, GetBankFail, (), (override));
        MOCK_METHOD(void, GetCurrenciesSuccess, (const std::vector<std::shared_ptr<Currency>>&), (override));
        MOCK_METHOD(void, GetCurrenciesFail, (), (override));
    };
    // A strict mock fails on a call that nothing expects, which is what proves the silence after
    // the client is gone.
    StrictMock<Owner> owner;
    StartSettled();
    StoreBank(5);
    std::optional<BankServer> client(owner);
    EXPECT_NE(client->GetRequestGroup(), BankServer(owner).GetRequestGroup());

    EXPECT_CALL(owner, GetBankCacheSuccess);
    EXPECT_CALL(owner, GetBankFail);
    // The order names an id that has no hit. It keeps its place as a null, so a delegate has to
    // check each entry.
    EXPECT_CALL(owner, GetCurrenciesSuccess(ElementsAre(IsNull(), NotNull())));
    m_backend.Force("bank", {500});
    Serve("currencies", R"({"hits": {"c": {"object_type": "currency"}}, "order": ["missing", "c"]})");
    client->GetBank(0);
    client->GetCurrencies();
    Settle();

    // The cached answer has to arrive within GetBank itself, because the client is destroyed right
    // after it. The answer from the network then finds nobody to tell.
    EXPECT_CALL(owner, GetBankCacheSuccess);
    client->GetBank(0);
    client.reset();
    Settle();
}

TEST_F(WireTest, ACertificateThatDoesNotVerifyIsRefused) {
    const TestBackend stranger;
    for (const std::string& authority : {std::string(), platform::LoadConfig(stranger.ClientConfigFile()).m_caFile}) {
        m_settings.m_config.m_caFile = authority;
        StartSettled();
        const Caller caller = AskAndSettle({.m_endpoint = "users", .m_forceDoRequest = true});
        EXPECT_THAT(caller->m_error.At("status").TextOrEmpty(), HasSubstr("certificate"));
    }
    // The handshake fails before a request is written, so the back end has nothing to record.
    EXPECT_EQ(m_backend.Count(), 0);
}

TEST_F(WireTest, WithNoHostARequestFailsQuietlyAndNothingIsEverBusy) {
    m_settings.m_config.m_liveHost.clear();
    Start();
    const Caller caller = Ask({.m_endpoint = "bank", .m_forceDoRequest = true});
    // IsBusy is checked after each of the frames, as a short busy spell would be missed by one
    // check at the end.
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        ASSERT_FALSE(m_platform->IsBusy());
    }
    EXPECT_THAT(caller->m_outcomes, ElementsAre("error 0"));
    EXPECT_EQ(m_log.Text(), "");
}

} // namespace
