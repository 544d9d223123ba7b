#include "backend/cache/server_cache.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/cache/response_object_handler.h"
#include "backend/client/request_queue.h"

namespace VXServer {
namespace {

ServerCache::Item NewItem(Document document) {
    return std::make_shared<ServerCache::CacheItem>(std::move(document), false, VXCore::TimeUtils::GetEpochTimeMills());
}

bool Matches(ServerObjectDocument& document, const CacheSearchCriteria& criteria) {
    if (!criteria.m_type(&document)) return false;
    if (criteria.m_fieldData.empty()) return true;
    const json::Table fields = document.GenerateHashTable(false);
    return std::ranges::all_of(criteria.m_fieldData, [&](const auto& expected) {
        const std::string* text = fields.At(expected.first).template As<std::string>();
        return text ? expected.second == *text : !expected.second;
    });
}

void AddSearchIfAsked(ResponseObjectHandler& answer, const Request& request) {
    if (request.m_hitCacheSearch && request.m_hitCacheSearch->m_includeInServerResponse) {
        answer.SearchCache(*request.m_hitCacheSearch, request.m_helperCacheSearch);
    }
}

} // namespace

ServerCache::Item ServerCache::GetObject(const std::string& id) const {
    const auto found = m_cachedObjects.find(id);
    return id.empty() || found == m_cachedObjects.end() ? nullptr : found->second;
}

ServerCache::Item ServerCache::GetObjectWithinTimeout(const std::string& id, int64_t timeoutMillis) const {
    const Item item = GetObject(id);
    return item && VXCore::TimeUtils::GetEpochTimeMills() - item->m_createdTime < timeoutMillis ? item : nullptr;
}

Document ServerCache::GetDocument(const std::string& id) const {
    const Item item = GetObject(id);
    if (!item) return nullptr;
    item->m_objectData->Populate();
    return item->m_objectData;
}

void ServerCache::Put(const std::string& id, Item item) {
    if (id.empty()) return;
    if (m_cachedObjects.insert_or_assign(id, std::move(item)).second) m_objectIDs.push_back(id);
}

ServerCache::Item ServerCache::SetObject(const std::string& id, Document document) {
    const Item item = NewItem(std::move(document));
    SetCacheItem(id, item);
    return item;
}

void ServerCache::SetCacheItem(const std::string& id, Item item) {
    if (const Item held = GetObject(id)) {
        if (!item->m_objectData->IsNewer(held->m_objectData.get())) {
            held->m_createdTime = item->m_createdTime;
            return;
        }
        item->m_isImportant = held->m_isImportant;
    }
    Put(id, std::move(item));
}

void ServerCache::RestoreObject(const std::string& id, Document document) {
    document->SetWriteToDisk();
    Put(id, NewItem(std::move(document)));
}

void ServerCache::RemoveObject(const std::string& id) {
    if (m_cachedObjects.erase(id)) m_objectIDs.erase(std::ranges::find(m_objectIDs, id));
}

void ServerCache::SetCacheItemImportant(const std::string& id, bool flag) {
    if (const Item item = GetObject(id)) item->m_isImportant = flag;
}

void ServerCache::AddTemporary(const Document& document) {
    const std::string id = fmt::format("temp_{}_{}", VXCore::TimeUtils::GetEpochTimeMills(), m_temporaryCount++);
    document->Initialise(id);
    SetObject(id, document);
}

std::vector<std::string> ServerCache::SearchCache(const CacheSearchCriteria& criteria) const {
    std::vector<std::string> ids;
    for (const std::string& id : m_objectIDs) {
        if (Matches(*GetObject(id)->m_objectData, criteria)) ids.push_back(id);
    }
    return ids;
}

Answer ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    Answer answer = CheckForCachedObjects(item);
    if (!answer) answer = CheckForCachedRequest(item);
    if (!answer) return CheckForCachedSearch(item);
    AddSearchIfAsked(*answer, item.m_request);
    return answer;
}

Answer ServerCache::CheckForCachedObjects(const QueueItem& item) {
    const Request& request = item.m_request;
    if (request.m_cacheObjectIDs.empty()) return nullptr;
    std::vector<std::string> helpers;
    for (const std::string& id : request.m_cacheObjectIDs) {
        const Document document = GetDocument(id);
        if (!document) return nullptr;
        for (const std::string& dependency : document->GetCacheDependecies()) {
            if (GetDocument(dependency)) {
                helpers.push_back(dependency);
            } else if (request.m_requireCacheDependencies) {
                return nullptr;
            }
        }
    }
    return GenerateHandlerWithCachedObjects(item, request.m_cacheObjectIDs, helpers);
}

Answer ServerCache::CheckForCachedRequest(const QueueItem& item) const {
    const auto found = m_requestCache.find(item.m_cacheKey);
    if (found == m_requestCache.end()) return nullptr;
    found->second->UpdateFromCacheFallback();
    return found->second;
}

Answer ServerCache::CheckForCachedSearch(const QueueItem& item) {
    const Request& request = item.m_request;
    if (!request.m_hitCacheSearch) return nullptr;
    const std::vector<std::string> hits = SearchCache(*request.m_hitCacheSearch);
    if (hits.empty()) return nullptr;
    std::vector<std::string> helpers;
    for (const CacheSearchCriteria& search : request.m_helperCacheSearch) {
        std::ranges::move(SearchCache(search), std::back_inserter(helpers));
    }
    return GenerateHandlerWithCachedObjects(item, hits, helpers);
}

Answer ServerCache::GenerateHandlerWithCachedObjects(const QueueItem& item, const std::vector<std::string>& hits,
                                                     const std::vector<std::string>& helpers) {
    // Such an answer is as old as its oldest document.
    int64_t creationTime = m_clock.Now();
    for (const auto* ids : {&hits, &helpers}) {
        for (const std::string& id : *ids) creationTime = std::min(creationTime, GetDocument(id)->updatedOn);
    }
    const auto answer = std::make_shared<ResponseObjectHandler>(hits, helpers, *this, creationTime);
    AddRequest(item.m_cacheKey, answer);
    return answer;
}

Answer ServerCache::CreateObjectHandler(json::Table resources, const QueueItem& item) {
    return Keep(std::make_shared<ResponseObjectHandler>(std::move(resources), *this), item);
}

Answer ServerCache::CreateObjectHandler(const ResponseObjectHandler& tried, const QueueItem& item) {
    return Keep(std::make_shared<ResponseObjectHandler>(tried, *this), item);
}

Answer ServerCache::Keep(Answer answer, const QueueItem& item) {
    if (item.m_request.m_cacheToDisk) answer->SetWriteToDisk(true);
    AddRequest(item.m_cacheKey, answer);
    AddSearchIfAsked(*answer, item.m_request);
    return answer;
}

void ServerCache::Clear() {
    std::set<std::string> awaitedKeys;
    for (const std::string& id : std::vector(m_objectIDs)) {
        const Item item = GetObject(id);
        if (const auto dependant = item->m_objectData->QueueItemDependancy()) {
            awaitedKeys.insert(dependant->m_cacheKey);
        } else if (!item->m_isImportant) {
            RemoveObject(id);
        }
    }
    std::erase_if(m_requestCache, [&](const auto& entry) {
        const auto& [key, answer] = entry;
        return !answer->IsImportant() && !answer->ShouldWriteToDisk() && !awaitedKeys.contains(key);
    });
}

void ServerCache::Empty() {
    m_cachedObjects.clear();
    m_objectIDs.clear();
    m_requestCache.clear();
}

} // namespace VXServer
