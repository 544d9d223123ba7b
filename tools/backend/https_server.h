#pragma once

#include <memory>

#include "backend/certificate.h"
#include "backend/exchange.h"

namespace devserver {

/// HTTPS on the loopback address only.
class HttpsServer {
public:
    /// Throws platform::SetupError for a certificate that cannot be used.
    HttpsServer(const CertificateFiles& files, CallHandler handler);
    /// Waits for the calls under way.
    ~HttpsServer();

    /// Starts answering on threads of its own; port 0 picks a free one. Gives the port, or 0 when it is not to be had.
    int Listen(int port);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace devserver
