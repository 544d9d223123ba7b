/*
 * Assembles the development back end from its data directory, service, certificate and HTTPS
 * server, then publishes the address in a client config file. The constructor does all the work:
 * it opens the parts in order, listens on a port and writes the config last, since the port has to
 * be known by then. That same file carries the port from one run to the next.
 */
#include "backend/dev_server.h"

#include <fmt/format.h>

#include "platform/config.h"
#include "platform/resources.h"

namespace devserver {
namespace {

// Captures the service by reference, so the service has to outlive the server that holds this
// handler.
CallHandler HandlerFor(Service& service, const DevServerSettings& settings) {
    CallHandler answer = [&service](const Call& call) { return service.Handle(call); };
    if (!settings.m_intercept) return answer;
    // The plain handler is captured by value, so the intercept may call it, alter its reply or
    // answer without it.
    return [answer, intercept = settings.m_intercept](const Call& call) { return intercept(call, answer); };
}

} // namespace

platform::Path GameDocumentsFile() {
    constexpr auto RESOURCE = "Configs/served_documents";
    // Without a resource of that name, the relative path itself is used, and a missing file then
    // surfaces as the service's SetupError.
    return platform::Resources().Find(RESOURCE).value_or(RESOURCE);
}

// Members are built in the header's order: the directory first because the others use its root,
// the server last so that it is destroyed, and its threads joined, before the service they call.
DevServer::DevServer(const DevServerSettings& settings)
    : m_directory(settings.m_dataDirectory),
      m_service(m_directory.Root() / "state.json",
                settings.m_documentsFile.empty() ? GameDocumentsFile() : settings.m_documentsFile),
      m_certificate(EnsureCertificate(m_directory.Root())),
      m_server(m_certificate, HandlerFor(m_service, settings)) {
    // The port is part of every request's hash, so the last one is preferred: saved requests then stay valid.
    if (settings.m_port == 0) m_port = m_server.Listen(LastPort());
    // With 0 asked for and the last port taken, this picks a free one; with 8443 asked for, this
    // is the first and sole attempt.
    if (m_port == 0) m_port = m_server.Listen(settings.m_port);
    if (m_port == 0) throw platform::SetupError(fmt::format("--port {}: cannot listen there", settings.m_port));
    WriteClientConfig();
}

int DevServer::LastPort() const {
    try {
        return platform::LoadConfig(ClientConfigFile()).m_port;
    } catch (const platform::SetupError&) {
        // A first run has no config to load, and 0 makes Listen pick a free port.
        return 0;
    }
}

void DevServer::WriteClientConfig() const {
    // The certificate is named without its directory, as the config is written to the same root.
    const Json config = {{"backend",
                          {{"live_host", "localhost"},
                           {"test_host", "localhost"},
                           {"port", m_port},
                           {"ca_file", m_certificate.m_certificate.filename().string()}}},
                         {"images", {{"base_url", fmt::format("https://localhost:{}/images/", m_port)}}}};
    if (!platform::ReplaceFile(ClientConfigFile(), config.dump(2) + "\n")) {
        throw platform::SetupError(ClientConfigFile().string() + " cannot be written");
    }
}

} // namespace devserver
