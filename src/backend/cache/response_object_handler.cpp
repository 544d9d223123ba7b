/*
 * Builds an answer from network data, from another answer or from cached documents, and keeps it
 * as ids plus a fallback item for each object. Making an answer from network data stores its
 * objects in the cache; later lookups go to the cache first and to the fallback when the cache has
 * lost the object. The order list and the set of hit ids are separate: an id can hold a place in
 * the order without being a hit. Saving writes ids only, so the documents must travel to disk on
 * their own, which StuffCache prepares.
 */
#include "backend/cache/response_object_handler.h"

#include <algorithm>

#include "backend/cache/document_from_json.h"

namespace VXServer {
namespace {

// Names that belong to the answer itself, so TakeLooseEntries never takes them for helpers.
constexpr std::string_view STANDARD_PROPERTIES[] = {"hits", "order", "helper_objects", "creation_key", "extra_data"};

/// What is no text becomes an empty id, which keeps its place and names nothing.
std::vector<std::string> ToIds(const json::Value& list) {
    std::vector<std::string> ids;
    for (const json::Value& id : list.ListOrEmpty()) ids.push_back(id.TextOrEmpty());
    return ids;
}

template <class Ids>
json::List ToList(const Ids& ids) {
    return json::List(ids.begin(), ids.end());
}

// Moves the table out but leaves its key in place. A missing entry or one of another type gives an
// empty table.
json::Table TakeTable(json::Table& from, std::string_view key) {
    json::Value* value = from.Find(key);
    return value && value->Is<json::Table>() ? std::move(*value->As<json::Table>()) : json::Table();
}

/// The three parts of an answer, whatever shape it came in.
struct Contents {
    explicit Contents(json::Table resources) {
        // The members hits, order and helper_objects make three, which is standard. With
        // creation_key there are four, so loose entries are looked for, and STANDARD_PROPERTIES
        // keeps that key from becoming a helper.
        const bool isStandard = resources.size() <= 3 && resources.Contains("hits") && resources.Contains("order");
        m_hits = TakeTable(resources, "hits");
        m_helpers = TakeTable(resources, "helper_objects");
        if (resources.At("order").Is<json::List>()) {
            m_order = ToIds(resources.At("order"));
        } else {
            // Without a list under "order", the hits stand in the order of their table.
            for (const auto& [id, entry] : m_hits) m_order.push_back(id);
        }
        if (!isStandard) TakeLooseEntries(resources);
    }

    /// The entry that "object_id" names is a hit; any other is a helper.
    void TakeLooseEntries(json::Table& resources) {
        if (resources.At("object_id").Is<std::string>()) {
            const std::string id = resources.At("object_id").TextOrEmpty();
            if (resources.Contains(id)) m_hits.Set(id, resources.At(id));
            if (std::ranges::count(m_order, id) == 0) m_order.push_back(id);
            // Removed so that the loop below does not make the hit a helper as well. From
            // object_id "a", an entry "a" and an entry "b" come the hit "a" and the helper "b".
            resources.Remove(id);
        }
        for (const auto& [name, entry] : resources) {
            if (std::ranges::count(STANDARD_PROPERTIES, name) == 0) m_helpers.Set(name, entry);
        }
    }

    json::Table m_hits;
    std::vector<std::string> m_order;
    json::Table m_helpers;
};

} // namespace

ResponseObjectHandler::ResponseObjectHandler(json::Table resources, ServerCache& cache)
    : m_cache(cache), m_creationTime(cache.GetClock().Now()) {
    // Must run before the resources are moved into Contents. When both places hold a key, the one
    // in extra_data wins, being read last.
    for (const json::Value* key : {&resources.At("creation_key"), &resources.At("extra_data").At("creation_key")}) {
        if (key->Is<std::string>()) m_creationKey = key->TextOrEmpty();
    }

    Contents contents(std::move(resources));
    m_order = std::move(contents.m_order);
    for (const std::string& id : m_order) {
        // An id listed twice is stored once, since the first pass has taken its entry. An id that
        // yields no document stays in the order but does not become a hit.
        if (!m_hitObjectIDs.contains(id) && StoreObject(id, contents.m_hits.Find(id))) m_hitObjectIDs.insert(id);
    }

    // The settings document comes without an identity of its own.
    if (json::Value* settings = contents.m_helpers.Find("settings"); settings && settings->Is<json::Table>()) {
        // DocumentFromJson picks the class by "object_type", so without this no settings document
        // would be made.
        settings->As<json::Table>()->Set("object_type", "game");
        settings->As<json::Table>()->Set("object_id", "settings");
    }
    for (const auto& [name, entry] : contents.m_helpers) {
        // Storing comes first, so that a name for which no document could be made is not recorded
        // as a helper.
        if (StoreObject(name, contents.m_helpers.Find(name)) && m_isHelper.insert(name).second) {
            m_helperObjectIDs.push_back(name);
        }
    }
}

ResponseObjectHandler::ResponseObjectHandler(const ResponseObjectHandler& tried, ServerCache& cache)
    : m_cache(cache),
      m_creationTime(tried.m_creationTime),
      m_creationKey(tried.m_creationKey),
      m_order(tried.m_order),
      m_hitObjectIDs(tried.m_hitObjectIDs),
      m_helperObjectIDs(tried.m_helperObjectIDs),
      m_isHelper(tried.m_isHelper),
      m_made(tried.m_made) {
    // The fallback is filled from this cache, as the items of `tried` belong to its own. Replaying
    // in order matters when an id was stored twice, as hit and as helper: the later document is
    // again put in last.
    for (const auto& [id, document] : m_made) m_cacheFallback[id] = m_cache.SetObject(id, document);
}

ResponseObjectHandler::ResponseObjectHandler(const std::vector<std::string>& hits,
                                             const std::vector<std::string>& helpers, ServerCache& cache,
                                             std::optional<int64_t> creationTime)
    : m_cache(cache), m_creationTime(creationTime.value_or(cache.GetClock().Now())), m_order(hits) {
    for (const std::string& id : hits) AddHit(id);
    for (const std::string& id : helpers) AddHelper(id);
}

bool ResponseObjectHandler::StoreObject(const std::string& id, json::Value* entry) {
    // The document takes its entry's table, which the answer no longer needs.
    const Document document = id.empty() || !entry ? nullptr : DocumentFromJson(std::move(*entry));
    if (!document) return false;
    m_cacheFallback[id] = m_cache.SetObject(id, document);
    m_made.emplace_back(id, document);
    return true;
}

// Leaves m_order alone, so the caller must place the id there. An id that the cache lacks still
// becomes a hit, with a null fallback.
void ResponseObjectHandler::AddHit(const std::string& id) {
    m_hitObjectIDs.insert(id);
    m_cacheFallback[id] = m_cache.GetObject(id);
}

void ResponseObjectHandler::AddHelper(const std::string& id) {
    // A repeated helper is listed once, but its fallback is still refreshed below.
    if (m_isHelper.insert(id).second) m_helperObjectIDs.push_back(id);
    m_cacheFallback[id] = m_cache.GetObject(id);
}

Document ResponseObjectHandler::Resolve(const std::string& id) const {
    const Document cached = m_cache.GetDocument(id);
    return cached ? cached : GetCacheFallbackObject(id);
}

Document ResponseObjectHandler::GetCacheFallbackObject(const std::string& id) const {
    const auto found = m_cacheFallback.find(id);
    if (found == m_cacheFallback.end() || !found->second) return nullptr;
    found->second->m_objectData->Populate();
    return found->second->m_objectData;
}

std::optional<std::string> ResponseObjectHandler::GetObjectId() const {
    return m_order.empty() ? std::nullopt : std::optional(m_order.front());
}

void ResponseObjectHandler::RemoveDeletedHits() {
    const auto isDeleted = [this](const std::string& id) {
        const Document hit = Resolve(id);
        // A hit with no document at all is kept, since nothing shows that it was deleted.
        return hit && hit->deletedOn != 0;
    };
    std::erase_if(m_order, isDeleted);
    std::erase_if(m_hitObjectIDs, isDeleted);
}

void ResponseObjectHandler::SetWriteToDisk(bool flag) {
    m_writeToDisk = flag;
    MarkImportant(flag);
}

void ResponseObjectHandler::SetImportant(bool flag) {
    m_important = flag;
    MarkImportant(flag);
}

void ResponseObjectHandler::MarkImportant(bool flag) {
    for (const auto& [id, item] : m_cacheFallback) m_cache.SetCacheItemImportant(id, flag);
}

void ResponseObjectHandler::SearchCache(const CacheSearchCriteria& hitCacheSearch,
                                        const std::vector<CacheSearchCriteria>& helperCacheSearch) {
    for (const std::string& id : m_cache.SearchCache(hitCacheSearch)) {
        if (m_hitObjectIDs.contains(id)) continue;
        AddHit(id);
        // Each new hit goes to the very front, so the matches end up reversed: order [c] with
        // matches a, b becomes [b, a, c].
        m_order.insert(m_order.begin(), id);
    }
    for (const CacheSearchCriteria& search : helperCacheSearch) {
        for (const std::string& id : m_cache.SearchCache(search)) AddHelper(id);
    }

    // Works on a copy, from which only temporary objects that the cache no longer holds are taken
    // out. Other hits that have left the cache stay, because their fallback still serves them.
    std::vector<std::string> remaining = m_order;
    std::erase_if(remaining, [this](const std::string& id) {
        const Document fallback = GetCacheFallbackObject(id);
        return fallback && fallback->isTempObject && !m_cache.GetObject(id);
    });
    if (remaining.size() != m_hitObjectIDs.size()) m_order = std::move(remaining);
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    for (auto& [id, item] : m_cacheFallback) {
        // Copies from the cache into the fallback. An object that the cache has lost keeps its
        // last seen item.
        if (const auto current = m_cache.GetObject(id)) item = current;
    }
}

void ResponseObjectHandler::StuffCache() {
    for (const auto& [id, item] : m_cacheFallback) {
        if (item) m_cache.SetObject(id, item->m_objectData);
        // Asks the cache again, so the mark lands on the document it holds now, even for an id
        // whose fallback is null. CacheSerializer::Capture picks documents by this mark.
        if (const Document cached = m_cache.GetDocument(id)) cached->SetWriteToDisk();
    }
}

json::Table ResponseObjectHandler::Save() const {
    return {{"creation_time", m_creationTime},
            {"order", ToList(m_order)},
            {"hit_ids", ToList(m_hitObjectIDs)},
            {"helper_object_ids", ToList(m_helperObjectIDs)}};
}

Answer ResponseObjectHandler::Restore(const json::Table& saved, ServerCache& cache) {
    const auto answer =
        std::make_shared<ResponseObjectHandler>(ToIds(saved.At("hit_ids")), ToIds(saved.At("helper_object_ids")), cache,
                                                saved.At("creation_time").Integer().value_or(0));
    // The constructor took the order from "hit_ids", which Save writes from a sorted set, so the
    // real order has to be put back here.
    answer->m_order = ToIds(saved.At("order"));
    // Save writes no creation key, but DecodeJsonForm passes its tables on as they stand, so one
    // found there is taken over.
    if (const auto* key = saved.At("creation_key").As<std::string>()) answer->m_creationKey = *key;
    return answer;
}

} // namespace VXServer
