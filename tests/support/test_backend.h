#pragma once

#include <condition_variable>

#include "backend/dev_server.h"
#include "support/sandbox.h"

/// The development back end in this process, on a free loopback port with real TLS. A `route` below is a path
/// ("games-settings") or a method and a path ("PUT users"), and takes in the paths under it; "" is every route.
class TestBackend {
public:
    struct Received {
        devserver::Call m_call;
        devserver::Json m_payload;
        devserver::Json m_arguments;
        /// The HTTP status of the answer; 0 while it is held back.
        int m_status = 0;
    };

    TestBackend() { Restart(); }
    ~TestBackend() { Stop(); }

    /// Points a game at this server: the live host is "localhost" and the test host "127.0.0.1".
    void Configure(platform::Config& config) const;
    platform::Path ClientConfigFile() const { return m_server->ClientConfigFile(); }
    void Stop();
    /// Starts again from the same data, on the same port.
    void Restart();

    /// The next `times` calls of the route get this reply in place of the real one.
    void Force(std::string route, devserver::Reply reply, int times = 1);
    /// Drops the forced replies that are still to come.
    void Unforce();
    /// Every later successful answer carries "freeze_requests", or no longer does.
    void Freeze(bool frozen);
    /// Calls of the route are accepted and get no answer until `Release`.
    void Hang(std::string route);
    void Release();

    /// Lays a JSON merge patch over one of the game's documents, or adds the document.
    void Change(const std::string& id, std::string_view patch);
    void WithStore(const std::function<void(devserver::Store&)>& use) { m_server->GetService().WithStore(use); }

    /// The route's calls so far, oldest first.
    std::vector<Received> Requests(std::string_view route = "") const;
    int Count(std::string_view route = "") const { return static_cast<int>(Requests(route).size()); }

private:
    struct Forced {
        std::string m_route;
        devserver::Reply m_reply;
        int m_times;
    };

    devserver::Reply Intercept(const devserver::Call& call, const devserver::CallHandler& answer);

    TempDirectory m_directory;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<Received> m_received;
    std::vector<Forced> m_forced;
    std::optional<std::string> m_hungRoute;
    bool m_frozen = false;
    std::unique_ptr<devserver::DevServer> m_server;
};
