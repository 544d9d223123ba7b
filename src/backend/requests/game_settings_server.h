/*
 * Pairs a free function that queues the settings request for arbitrary callers with a client that
 * ties its callbacks to one delegate.
 */
#pragma once

#include "backend/requests/base_server.h"

namespace VXServer {

namespace GameSettingsRequest {
void RequestGameSettings(const BaseOptions& options, ErrorCallback error, ResponseCallback success,
                         ResponseCallback cache);
}

/// Fetches the settings document.
class GameSettingsServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual void GetGameSettingsSuccess(ResponseObjectHandler& answer) = 0;
        virtual void GetGameSettingsCache(ResponseObjectHandler& answer) = 0;
        virtual void GetGameSettingsFail() = 0;

    protected:
        // The client never deletes its delegate, and this protected destructor keeps others from
        // doing so through the interface.
        ~IDelegate() = default;
    };

    explicit GameSettingsServer(IDelegate& myDelegate)
        : BaseServer("VXServer.Requests.GameSettingsServer"), m_delegate(myDelegate) {}

    /// `cacheTimeout` is in ms.
    void GetGameSettings(int64_t cacheTimeout);

private:
    // Must outlive this client, since pending callbacks call it for as long as the client lives.
    IDelegate& m_delegate;
};

} // namespace VXServer
