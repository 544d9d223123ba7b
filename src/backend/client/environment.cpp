#include "backend/client/environment.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace VXServer {
namespace {

constexpr auto PREFERENCE_KEY = "currentServerEnviroment";

} // namespace

void Environment::Load() {
    m_id = static_cast<ServerEnviromentID>(platform::Prefs().GetInt(PREFERENCE_KEY));
    if (m_id == ServerEnviromentID::UNKNOWN) Store(ServerEnviromentID::LIVE);
}

void Environment::StepDown() {
    using enum ServerEnviromentID;
    Store(m_id == LIVE ? UAT : m_id == UAT ? STAGING : m_id);
}

std::string Environment::BaseURI() const {
    const platform::Config& config = platform::Get().m_config;
    return fmt::format("https://{}:{}/", IsLive() ? config.m_liveHost : config.m_testHost, config.m_port);
}

void Environment::Store(ServerEnviromentID id) {
    m_id = id;
    platform::Prefs().SetInt(PREFERENCE_KEY, static_cast<int>(id));
}

} // namespace VXServer
