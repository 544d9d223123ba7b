#pragma once

#include <unordered_map>

#include "backend/client/request.h"
#include "backend/client/server_clock.h"

namespace VXServer {

struct QueueItem;

using Document = std::shared_ptr<ServerObjectDocument>;

/// What the back end has sent, in memory: documents by object id, and answers by queue key.
class ServerCache {
public:
    struct CacheItem {
        Document m_objectData;
        bool m_isImportant = false;
        /// Device time in ms when the item was made or last confirmed.
        int64_t m_createdTime = 0;
    };
    using Item = std::shared_ptr<CacheItem>;

    explicit ServerCache(const ServerClock& clock) : m_clock(clock) {}
    ServerCache(const ServerCache&) = delete;

    const ServerClock& GetClock() const { return m_clock; }

    // These give null for an id that is not cached.
    Item GetObject(const std::string& id) const;
    Item GetObjectWithinTimeout(const std::string& id, int64_t timeoutMillis) const;
    /// Populated first.
    Document GetDocument(const std::string& id) const;
    /// In the order that they were first added.
    const std::vector<std::string>& GetObjectIDs() const { return m_objectIDs; }

    /// Gives the item that it made, although a held copy stays unless `document` is newer.
    Item SetObject(const std::string& id, Document document);
    void SetCacheItem(const std::string& id, Item item);
    /// For documents from the disk: replaces any held copy, and marks the document for the next write.
    void RestoreObject(const std::string& id, Document document);
    void RemoveObject(const std::string& id);
    void SetCacheItemImportant(const std::string& id, bool flag);
    /// Makes and stores a temporary document under a generated id.
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        const auto document = std::make_shared<T>();
        AddTemporary(document);
        return document;
    }

    /// The ids of the matching documents.
    std::vector<std::string> SearchCache(const CacheSearchCriteria& criteria) const;

    void AddRequest(const std::string& key, Answer answer) { m_requestCache[key] = std::move(answer); }
    const std::map<std::string, Answer>& GetAnswers() const { return m_requestCache; }
    /// Answers the item by its object ids, else by its key, else by its hit search; null when none can.
    Answer GetCachedObjectHandler(const QueueItem& item);
    /// Makes and stores the answer of a successful exchange.
    Answer CreateObjectHandler(json::Table resources, const QueueItem& item);
    /// The same for an answer that was first tried out in a cache of its own, whose objects this cache takes in.
    Answer CreateObjectHandler(const ResponseObjectHandler& tried, const QueueItem& item);

    /// Drops everything that is not important, kept on disk or awaited by a request.
    void Clear();
    void Empty();

private:
    Answer Keep(Answer answer, const QueueItem& item);
    void Put(const std::string& id, Item item);
    void AddTemporary(const Document& document);
    Answer CheckForCachedObjects(const QueueItem& item);
    Answer CheckForCachedRequest(const QueueItem& item) const;
    Answer CheckForCachedSearch(const QueueItem& item);
    Answer GenerateHandlerWithCachedObjects(const QueueItem& item, const std::vector<std::string>& hits,
                                            const std::vector<std::string>& helpers);

    const ServerClock& m_clock;
    std::unordered_map<std::string, Item> m_cachedObjects;
    std::vector<std::string> m_objectIDs;
    std::map<std::string, Answer> m_requestCache;
    int m_temporaryCount = 0;
};

} // namespace VXServer
