#pragma once

#include <functional>

#include "backend/cache/server_cache.h"

namespace VXServer {

class RequestQueue;

/// What of the cache and the queue outlives a run.
struct CacheSerializer {
    /// Takes the answers kept on disk, the documents marked for it, and the unanswered requests to be retried, which
    /// it marks as held on disk.
    static CacheSerializer Capture(ServerCache& cache, const RequestQueue& queue);

    /// Gives the payload of a cache file, in binary form, to `write` piece by piece, so that it is never held whole.
    /// False when it cannot be written.
    bool Encode(const std::function<void(std::string_view)>& write) const;
    /// The whole payload.
    std::optional<std::string> Encode() const;
    /// Nothing unless the payload is a whole record, in binary form or in the JSON text of earlier builds.
    static std::optional<CacheSerializer> Decode(std::string_view payload);
    /// Reads the JSON form, whose documents are as the back end sends them, and skips what is malformed in it.
    /// Nothing unless the text is a JSON object.
    static std::optional<CacheSerializer> DecodeJsonForm(std::string_view text);

    /// By object id.
    std::vector<std::pair<std::string, Document>> m_cacheObjects;
    /// Saved answers by queue key.
    json::Table m_cacheRequests;
    std::vector<Request> m_localCache;

private:
    static std::optional<CacheSerializer> DecodeBinary(std::string_view bytes);
    /// Adds the document that a saved entry holds, unless its class is unknown. False when it holds none.
    bool RestoreEntry(const std::string& id, const json::Value& entry);
    /// The same for an entry in binary form, which it reads without making a table of the fields.
    bool RestoreEntry(const std::string& id, json::binary::Reader& reader);
};

} // namespace VXServer
