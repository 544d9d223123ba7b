#pragma once

#include "backend/documents/bank.h"
#include "backend/player/player_handler.h"
#include "backend/player/server_interface.h"
#include "core/facade/keystone.h"
#include "core/json/json.h"
#include "support/engine_test.h"
#include "support/test_backend.h"

/// The client and its player handler on an otherwise empty world, against the development back end.
class ClientTest : public EngineTest {
protected:
    /// What one caller has heard, in order: "cache", "finished" or "error <code>".
    struct Heard {
        std::vector<std::string> m_outcomes;
        VXServer::Answer m_answer;
        json::Table m_error;
    };
    using Caller = std::shared_ptr<Heard>;

    ClientTest() { m_backend.Configure(m_settings.m_config); }

    /// Kills the run and starts another. `prepare` runs before the client starts.
    void Start(const engine::Action& prepare = {}) {
        Restart();
        platform::Get().m_resources.Override(m_directory.Path() / "resources");
        if (prepare) prepare();
        m_server.emplace().Initialise(nullptr);
        VXCore::Keystone::Instance().InitialiseServerKeystone({&*m_server, &m_groups});
        m_handler.emplace().Initialise(*m_server, nullptr, m_groups);
    }
    void StartSettled(const engine::Action& prepare = {}) {
        Start(prepare);
        Settle();
    }
    /// Runs until the queue has emptied.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return m_server->GetRequestQueue().GetItems().empty(); }));
    }
    /// Runs for that long, and on until nothing is on the wire.
    void Pass(double seconds) {
        RunUntil([] { return false; }, seconds);
        ASSERT_TRUE(RunUntil([&] { return !m_platform->IsBusy(); }));
    }

    Caller Ask(VXServer::Request request, int64_t cacheTimeout = 0, float responseTimeout = -1,
               std::string group = "") {
        const Caller caller = std::make_shared<Heard>();
        const auto note = [caller](const char* outcome) {
            return [caller, outcome](VXServer::ResponseObjectHandler& answer) {
                caller->m_outcomes.push_back(outcome);
                caller->m_answer = answer.shared_from_this();
            };
        };
        const auto fail = [caller](const json::Table& error) {
            caller->m_outcomes.push_back(fmt::format("error {}", error.At("code").Integer().value()));
            caller->m_error = error;
        };
        m_server->QueueRequest(std::move(request), group, fail, note("finished"), note("cache"), cacheTimeout,
                               responseTimeout);
        return caller;
    }
    Caller AskAndSettle(VXServer::Request request) {
        const Caller caller = Ask(std::move(request));
        Settle();
        return caller;
    }

    /// The next call of the route succeeds with these resources.
    void Serve(const std::string& route, std::string_view resources) {
        m_backend.Force(route, devserver::Answer(devserver::Json::parse(resources)));
    }
    /// Has the back end send a bank with that many coins, and writes the cache.
    void StoreBank(int coins) {
        Serve("bank", fmt::format(R"({{"hits": {{"b": {{"object_id": "b", "object_type": "bank", "updated_on": {0},
                                       "balances": {{"coins": {0}}}}}}}, "order": ["b"]}})",
                                  coins));
        AskAndSettle({.m_endpoint = "bank", .m_cacheToDisk = true, .m_ignoreFrozenRequestsFlag = true});
        m_server->WriteOutCache(false);
    }
    /// -1 with no bank in the cache.
    int CachedCoins() const {
        const auto bank = m_server->GetObjectFromCache<VXServer::Bank>("b");
        return bank ? bank->balances["coins"] : -1;
    }

    /// A request that the back end really answers.
    static VXServer::Request Levels() { return {.m_endpoint = "fraywork/levels"}; }
    static json::Table Table(std::string_view text) { return json::Read(text).value().TableOrEmpty(); }

    TestBackend m_backend;
    VXServer::ClientABTestSystem m_groups;
    std::optional<VXServer::Server> m_server;
    std::optional<VXServer::PlayerHandler> m_handler;
};
