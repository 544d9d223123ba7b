#pragma once

#include <string>

namespace VXServer {

enum class ServerEnviromentID { UNKNOWN, STAGING, UAT, LIVE, NUM };

/// Which of the back end's deployments the client talks to. The choice is kept between runs.
class Environment {
public:
    /// Live, unless another one was stored.
    void Load();
    /// From live to UAT, and from there to staging.
    void StepDown();

    bool IsLive() const { return m_id == ServerEnviromentID::LIVE; }
    /// Ends with "/".
    std::string BaseURI() const;

private:
    void Store(ServerEnviromentID id);

    ServerEnviromentID m_id = ServerEnviromentID::UNKNOWN;
};

} // namespace VXServer
