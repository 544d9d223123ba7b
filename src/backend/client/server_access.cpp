/*
 * Passes the core layer's calls on to the back-end client and the A/B test system, either of which
 * may be null. Without its target, each call gives a neutral result instead of failing: an empty
 * string, false, no value, or nothing done.
 */
#include "core/facade/server_access.h"

#include "backend/client/server.h"
#include "backend/player/client_ab_test_system.h"

namespace VXCore {

std::string ServerAccess::AddRequest(VXServer::Request request, const std::string& groupId,
                                     VXServer::ErrorCallback errorCallback, VXServer::ResponseCallback finishedCallback,
                                     VXServer::ResponseCallback cacheCallback, int64_t cacheTimeout,
                                     float responseTimeout) const {
    // No callback runs here. Arguments that cannot be written also give an empty key, but then the
    // error callback is told.
    if (!m_server) return "";
    return m_server->QueueRequest(std::move(request), groupId, std::move(errorCallback), std::move(finishedCallback),
                                  std::move(cacheCallback), cacheTimeout, responseTimeout);
}

void ServerAccess::WriteOutCache() const {
    if (m_server) m_server->WriteOutCache(false);
}

bool ServerAccess::GetHasAuthPlayer() const {
    return m_server && m_server->GetAuthPlayer().HasPlayer();
}

std::string ServerAccess::GetPlayerID() const {
    return m_server ? m_server->GetAuthPlayer().m_authPlayerId : "";
}

bool ServerAccess::GetIsLiveEnvironment() const {
    // False also covers a null server, so it does not prove that another environment is in use.
    return m_server && m_server->IsCurrentEnvironmentLive();
}

std::optional<std::string> ServerAccess::GetClientABGroupIDFromTestID(const std::string& testID) const {
    return m_clientABTestSystem ? m_clientABTestSystem->GetGroupIDFromTestID(testID) : std::nullopt;
}

} // namespace VXCore
