#pragma once

#include "backend/cache/server_cache.h"

namespace VXServer {

class RequestQueue;

/// What of the cache and the queue outlives a run.
struct CacheSerializer {
    /// Takes the answers kept on disk, the documents marked for it, and the unanswered requests to be retried, which
    /// it marks as held on disk.
    static CacheSerializer Capture(ServerCache& cache, const RequestQueue& queue);

    /// The payload of a cache file. Nothing when it cannot be written.
    std::optional<std::string> Encode() const;
    /// Nothing unless the payload is a whole record.
    static std::optional<CacheSerializer> Decode(std::string_view payload);
    /// Reads the JSON form, whose documents are as the back end sends them, and skips what is malformed in it.
    /// Nothing unless the text is a JSON object.
    static std::optional<CacheSerializer> DecodeJsonForm(std::string_view text);

    /// By object id.
    std::vector<std::pair<std::string, Document>> m_cacheObjects;
    /// Saved answers by queue key.
    json::Table m_cacheRequests;
    std::vector<Request> m_localCache;
};

} // namespace VXServer
