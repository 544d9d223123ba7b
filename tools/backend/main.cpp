/*
 * Runs the development back end as a command-line program. Options are parsed and checked first,
 * then the server is started and the main thread sleeps until a stop signal arrives. Each call is
 * answered on the server's threads and logged through the intercept hook.
 */
#include <fmt/format.h>

#include <csignal>

#include "app/command_line.h"
#include "backend/dev_server.h"
#include "platform/config.h"
#include "platform/log.h"

namespace {

devserver::Reply AnswerAndLog(const devserver::Call& call, const devserver::CallHandler& answer) {
    devserver::Reply reply = answer(call);
    // The query is cut off, so "/bank?x=1" is logged as "/bank"; without a "?" the whole target is
    // kept.
    platform::LogInfo("{} {} {}", call.m_method, call.m_target.substr(0, call.m_target.find('?')), reply.m_status);
    return reply;
}

void Serve(const devserver::DevServerSettings& settings) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so the order matters.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const devserver::DevServer server(settings);
    fmt::print("ready\n");
    // Output to a pipe is buffered, and a parent process waiting for "ready" would not see it. By
    // now the port is open and the client config written.
    std::fflush(stdout);
    int received = 0;
    // On return the server goes out of scope, and its destructor stops it and waits for calls
    // under way.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string dataDirectory;
    std::string documents;
    app::CommandLine options("fraywork-backend", "A development stand-in for the back end: HTTPS on loopback only.");
    options.Option("--port", port, 0, 65535, "The port to listen on; 0, the default, picks a free one");
    options.Option("--data-dir", dataDirectory, "DIR", "Holds the players, the certificate and client-config.json");
    options.Option("--documents", documents, "FILE", "Serves this file, in the baked cache's form, as it changes");
    return options.Run(argc, argv, [&] {
        if (dataDirectory.empty()) throw platform::SetupError("--data-dir is required");
        // Checked up front so that the error names the option; an empty value selects the game's
        // own documents.
        if (!documents.empty() && !platform::ReadFile(documents)) {
            throw platform::SetupError("--documents " + documents + " cannot be read");
        }
        Serve({dataDirectory, port, documents, AnswerAndLog});
        return 0;
    });
}
