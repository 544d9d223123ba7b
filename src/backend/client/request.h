#pragma once

#include <functional>
#include <memory>

#include "backend/cache/cache_search_criteria.h"
#include "core/facade/server_access.h"
#include "core/json/value.h"

namespace VXServer {

using Answer = std::shared_ptr<ResponseObjectHandler>;

/// The part of a request that its hash covers.
struct RequestData {
    /// Stamped with the device's time.
    RequestData();
    explicit RequestData(const json::Table& table);

    json::Table ToTable() const { return {{"args", m_args}, {"time", m_time}, {"uri", m_uri}}; }

    json::Table m_args;
    /// Milliseconds since the Unix epoch.
    int64_t m_time;
    /// The URL of the latest send, without its query.
    std::string m_uri;
};

/// What a caller wants from the back end: `m_method` on endpoint[/object][/action].
struct Request {
    std::string m_method = "GET";
    std::string m_endpoint;
    std::string m_uriObject;
    std::string m_action;
    /// Made at the first send and repeated by every later one.
    std::string m_requestHash;
    /// Server time minus device time when the request was queued, in ms.
    int64_t m_utcOffset = 0;
    RequestData m_requestData;
    /// Laid over the authentication payload.
    json::Table m_unAuthPayload;

    /// Objects whose cached copies may answer the request.
    std::vector<std::string> m_cacheObjectIDs;
    bool m_requireCacheDependencies = true;
    /// Cached objects that match may answer the request, as its hits and helper objects.
    std::optional<CacheSearchCriteria> m_hitCacheSearch;
    std::vector<CacheSearchCriteria> m_helperCacheSearch;
    /// For data that the game cannot run without: a network answer that fails this is an error, and leaves the
    /// cache as it was.
    std::function<bool(const ResponseObjectHandler&)> m_isUsable;

    /// The answer is kept in the cache files.
    bool m_cacheToDisk = false;
    /// While it is queued the request is saved with the cache, to be queued again at the next start.
    bool m_retryRequestFromDisk = false;
    /// Queued even while there is no player.
    bool m_forceDoRequest = false;
    bool m_ignoreFrozenRequestsFlag = false;
};

} // namespace VXServer
