#pragma once

#include "backend/https_server.h"
#include "backend/service.h"
#include "platform/data_directory.h"

namespace devserver {

struct DevServerSettings {
    platform::Path m_dataDirectory;
    /// 0 picks a free port.
    int m_port = 0;
    /// Empty for the game's own documents.
    platform::Path m_documentsFile;
    /// When set, gets every call first, along with the handler that would answer it.
    std::function<Reply(const Call&, const CallHandler&)> m_intercept;
};

/// The development back end. It listens from its construction to its destruction.
class DevServer {
public:
    /// Throws platform::SetupError.
    explicit DevServer(const DevServerSettings& settings);

    int Port() const { return m_port; }
    /// The file to give the game as its --config.
    platform::Path ClientConfigFile() const { return m_directory.Root() / "client-config.json"; }
    Service& GetService() { return m_service; }

private:
    int LastPort() const;
    void WriteClientConfig() const;

    const platform::DataDirectory m_directory;
    Service m_service;
    const CertificateFiles m_certificate;
    HttpsServer m_server;
    int m_port = 0;
};

/// The documents of the game's baked cache, and those that are only ever served.
platform::Path GameDocumentsFile();

} // namespace devserver
