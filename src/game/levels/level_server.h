#pragma once

#include "backend/requests/base_server.h"
#include "game/levels/level.h"

namespace GameRequests {

/// The answer's levels in play order. An id of the order that names no level with stages is skipped.
std::vector<std::shared_ptr<Level>> LevelsInOrder(const VXServer::ResponseObjectHandler& answer);

namespace LevelRequest {
void GetLevels(const VXServer::BaseOptions& options, VXServer::CacheSearchCriteria hitCacheSearch,
               std::vector<VXServer::CacheSearchCriteria> helperCacheSearch, VXServer::ErrorCallback error,
               VXServer::ResponseCallback success, VXServer::ResponseCallback cache);
}

/// Fetches every level, with the level order and the unit and weapon templates.
class LevelServer : public VXServer::BaseServer {
public:
    class IDelegate {
    public:
        /// Gets the cached answer too, before `GetLevels` returns.
        virtual void GetLevelsSuccess(VXServer::ResponseObjectHandler& answer) = 0;
        /// Never called: a failed fetch is only logged.
        virtual void GetLevelsFail(const json::Table& error) = 0;

    protected:
        ~IDelegate() = default;
    };

    explicit LevelServer(IDelegate& myDelegate) : BaseServer("GameRequests.LevelServer"), m_delegate(myDelegate) {}

    void GetLevels();

private:
    IDelegate& m_delegate;
};

} // namespace GameRequests
