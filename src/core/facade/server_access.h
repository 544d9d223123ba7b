#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/json/value.h"

namespace VXServer {

class ClientABTestSystem;
class ResponseObjectHandler;
class Server;
struct Request;

/// Takes the table {"code", "status"[, "resources"]}.
using ErrorCallback = std::function<void(const json::Table&)>;
using ResponseCallback = std::function<void(ResponseObjectHandler&)>;

} // namespace VXServer

namespace VXCore {

struct ServerAccess {
    /// Gives the request's queue key. A cached answer is delivered before this returns. `cacheTimeout` is in
    /// milliseconds, `responseTimeout` in seconds or -1 for none.
    std::string AddRequest(VXServer::Request request, const std::string& groupId, VXServer::ErrorCallback errorCallback,
                           VXServer::ResponseCallback finishedCallback, VXServer::ResponseCallback cacheCallback = {},
                           int64_t cacheTimeout = 0, float responseTimeout = -1) const;
    void WriteOutCache() const;
    bool GetHasAuthPlayer() const;
    /// Empty until the back end has given one.
    std::string GetPlayerID() const;
    bool GetIsLiveEnvironment() const;
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const;

    VXServer::Server* m_server = nullptr;
    VXServer::ClientABTestSystem* m_clientABTestSystem = nullptr;
};

} // namespace VXCore
