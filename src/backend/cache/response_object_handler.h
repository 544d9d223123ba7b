#pragma once

#include <set>

#include "backend/cache/server_cache.h"

namespace VXServer {

/// One answer as its callers see it: hits in order, and helper objects by name. It holds ids, so every query gives
/// the cache's newest copy. A query for an object that is missing, or is no T, gives null.
/// Callbacks are lent one; `shared_from_this` keeps it.
class ResponseObjectHandler : public std::enable_shared_from_this<ResponseObjectHandler> {
public:
    /// Makes the objects of a network answer's "resources" and stores them in the cache.
    ResponseObjectHandler(json::Table resources, ServerCache& cache);
    /// The answer that `tried` made of a network answer in a cache of its own: its objects are stored in `cache` as
    /// they were there, in the same order.
    ResponseObjectHandler(const ResponseObjectHandler& tried, ServerCache& cache);
    /// An answer made of cached documents.
    ResponseObjectHandler(const std::vector<std::string>& hits, const std::vector<std::string>& helpers,
                          ServerCache& cache, std::optional<int64_t> creationTime = {});

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHit(const std::string& id) const {
        return m_hitObjectIDs.contains(id) ? std::dynamic_pointer_cast<T>(Resolve(id)) : nullptr;
    }
    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHitFromIndex(int index) const {
        return index >= 0 && index < GetNumHits() ? GetHit<T>(m_order[index]) : nullptr;
    }
    /// One entry for each place in the order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHits() const {
        std::vector<std::shared_ptr<T>> hits;
        hits.reserve(m_order.size());
        for (const std::string& id : m_order) hits.push_back(GetHit<T>(id));
        return hits;
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHelperObject(const std::string& id) const {
        return m_isHelper.contains(id) ? std::dynamic_pointer_cast<T>(Resolve(id)) : nullptr;
    }
    /// The first of `GetHelperObjects`.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        const auto helpers = GetHelperObjects<T>();
        return helpers.empty() ? nullptr : helpers.front();
    }
    /// The helpers that are a T and still cached, in the answer's order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> helpers;
        for (const std::string& id : m_helperObjectIDs) {
            if (auto helper = std::dynamic_pointer_cast<T>(m_cache.GetDocument(id))) helpers.push_back(helper);
        }
        return helpers;
    }
    /// The cached helpers whose class is exactly T.
    template <class T>
    std::map<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        std::map<std::string, std::shared_ptr<T>> helpers;
        for (const std::string& id : m_helperObjectIDs) {
            const Document helper = m_cache.GetDocument(id);
            if (helper && typeid(*helper) == typeid(T)) helpers[id] = std::static_pointer_cast<T>(helper);
        }
        return helpers;
    }

    /// May name hits for which no object could be made.
    const std::vector<std::string>& GetOrder() const { return m_order; }
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const { return static_cast<int>(m_hitObjectIDs.size()); }
    /// The first id of the order.
    std::optional<std::string> GetObjectId() const;
    const std::optional<std::string>& GetCreationKey() const { return m_creationKey; }
    /// By the back end's clock, in ms since the Unix epoch.
    int64_t GetCreationTime() const { return m_creationTime; }
    /// The copy that this answer made or last saw, whatever has become of the cache's.
    Document GetCacheFallbackObject(const std::string& id) const;
    void RemoveDeletedHits();

    // Both setters also mark the answer's objects in the cache as important, or as not.
    void SetWriteToDisk(bool flag);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    void SetImportant(bool flag);
    bool IsImportant() const { return m_important; }

    /// Adds the cached documents that match, as hits ahead of the others and as helpers.
    void SearchCache(const CacheSearchCriteria& hitCacheSearch,
                     const std::vector<CacheSearchCriteria>& helperCacheSearch);
    void UpdateFromCacheFallback();
    /// Puts the answer's objects back into the cache, marked for the disk.
    void StuffCache();

    /// The form in the cache files, which leaves out the creation key.
    json::Table Save() const;
    /// The answer's documents must be in the cache already.
    static Answer Restore(const json::Table& saved, ServerCache& cache);

private:
    Document Resolve(const std::string& id) const;
    /// False when no object can be made of the entry, which may be null. Takes the entry's table when one is made.
    bool StoreObject(const std::string& id, json::Value* entry);
    void AddHit(const std::string& id);
    void AddHelper(const std::string& id);
    void MarkImportant(bool flag);

    ServerCache& m_cache;
    int64_t m_creationTime;
    std::optional<std::string> m_creationKey;
    std::vector<std::string> m_order;
    std::set<std::string> m_hitObjectIDs;
    std::vector<std::string> m_helperObjectIDs;
    std::set<std::string> m_isHelper;
    /// Has every hit and helper id; the item is null when its object was never seen.
    std::map<std::string, ServerCache::Item> m_cacheFallback;
    /// What a network answer made, in the order it was stored.
    std::vector<std::pair<std::string, Document>> m_made;
    bool m_writeToDisk = false;
    bool m_important = false;
};

} // namespace VXServer
