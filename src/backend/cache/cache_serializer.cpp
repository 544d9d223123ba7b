/*
 * Turns the part of the cache and the request queue worth keeping into one payload of three named
 * tables, and such a payload back into documents, saved answers and requests. Capture takes a
 * record from live state, Encode streams it out, and Decode rebuilds a record that the caller then
 * applies. Decode refuses the whole record for one malformed entry, but merely drops documents of
 * unknown classes and requests without a usable verb or endpoint. Writing and reading share key
 * names and member order, so both sides must change together.
 */
#include "backend/cache/cache_serializer.h"

#include <algorithm>
#include <set>

#include "backend/cache/document_from_json.h"
#include "backend/cache/response_object_handler.h"
#include "backend/client/request_queue.h"
#include "core/json/binary.h"
#include "core/json/json.h"

namespace VXServer {
namespace {

/// Begins the binary form of the payload. A payload in JSON text, as earlier builds wrote, begins otherwise.
constexpr std::string_view BINARY_MARK("\0fraywork cache\1", 16);
// These names are stored in the payload and matched on reading, so renaming one makes files
// already written undecodable.
constexpr auto OBJECTS = "cacheObjects", ANSWERS = "cacheRequests", REQUESTS = "localCache";
constexpr const char* PARTS[] = {OBJECTS, ANSWERS, REQUESTS};
/// How much of the payload is held at once while it is written.
constexpr size_t PIECE_BYTES = size_t{1} << 20;

// One list drives both saving and restoring, which keeps each key tied to its field. A key added
// here reads as empty text from payloads that lack it.
constexpr std::pair<const char*, std::string Request::*> REQUEST_TEXTS[] = {
    {"method", &Request::m_method}, {"endpoint", &Request::m_endpoint},        {"uri_object", &Request::m_uriObject},
    {"action", &Request::m_action}, {"request_hash", &Request::m_requestHash},
};

json::Table SaveRequest(const Request& request) {
    json::Table saved;
    for (const auto& [key, field] : REQUEST_TEXTS) saved.Set(key, request.*field);
    saved.Set("utc_offset", request.m_utcOffset);
    saved.Set("request_data", request.m_requestData.ToTable());
    saved.Set("ignore_frozen", request.m_ignoreFrozenRequestsFlag);
    return saved;
}

std::vector<Request> RestoreRequests(const json::Value& table) {
    std::vector<Request> requests;
    for (const auto& [name, saved] : table.TableOrEmpty()) {
        // The retry flag is not in the saved form. It is set here because Capture takes only
        // requests that have it, so one still unanswered is saved again at the next write. A
        // missing offset reads as 0.
        Request request{.m_utcOffset = saved.At("utc_offset").Integer().value_or(0),
                        .m_requestData = RequestData(saved.At("request_data").TableOrEmpty()),
                        .m_retryRequestFromDisk = true,
                        .m_ignoreFrozenRequestsFlag = saved.At("ignore_frozen") == json::Value(true)};
        for (const auto& [key, field] : REQUEST_TEXTS) request.*field = saved.At(key).TextOrEmpty();
        // Missing texts came back empty above, so an entry with method "GET" and no endpoint is
        // skipped here without failing the others.
        const bool hasVerb = request.m_method == "GET" || request.m_method == "POST" || request.m_method == "PUT";
        if (hasVerb && !request.m_endpoint.empty()) requests.push_back(std::move(request));
    }
    return requests;
}

bool IsTableOfTables(const json::Value& value) {
    // The type test is needed besides all_of, which is true for an empty range: an empty table
    // passes, but a number, whose TableOrEmpty is empty too, must not.
    return value.Is<json::Table>() &&
           std::ranges::all_of(value.TableOrEmpty(), &json::Value::Is<json::Table>, &json::Table::Member::second);
}

} // namespace

CacheSerializer CacheSerializer::Capture(ServerCache& cache, const RequestQueue& queue) {
    CacheSerializer record;
    for (const auto& item : queue.GetItems()) {
        // A request is kept only while its outcome is open; one that has finished or has its final
        // answer would otherwise be queued again by the next load.
        if (item->m_request.m_retryRequestFromDisk && item->m_status != QueueStatus::FINISHED &&
            !item->m_hasFinalAnswer) {
            record.m_localCache.push_back(item->m_request);
            item->m_heldOnDisk = true;
        }
    }
    // The answers come before the documents, since they mark their own for the disk.
    for (const auto& [key, answer] : cache.GetAnswers()) {
        if (!answer->ShouldWriteToDisk()) continue;
        // Puts objects that the cache has since dropped back from the answer's own copies, so that
        // the loop over object ids below finds them.
        answer->StuffCache();
        record.m_cacheRequests.Set(key, answer->Save());
    }
    for (const std::string& id : cache.GetObjectIDs()) {
        const Document document = cache.GetDocument(id);
        if (document->ShouldWriteToDisk()) record.m_cacheObjects.emplace_back(id, document);
    }
    return record;
}

// False can come after some pieces have already gone to `write`, so the caller must then discard
// what it received. Each table's size is written ahead of its members, so every count has to match
// what follows it.
bool CacheSerializer::Encode(const std::function<void(std::string_view)>& write) const {
    const auto typeOf = [](const Document& document) { return ServerObjectFactory::GetObjectType(typeid(*document)); };
    std::string payload(BINARY_MARK);
    json::binary::AppendTableStart(payload, std::size(PARTS));
    json::binary::AppendKey(payload, OBJECTS);
    // Uses the same test as the skip in the loop below. If a skipped document were counted,
    // DecodeBinary would take the next part's key for an object id.
    json::binary::AppendTableStart(payload, std::ranges::count_if(m_cacheObjects, [&](const auto& entry) {
                                       return typeOf(entry.second).has_value();
                                   }));
    // Written a piece at a time, and each document's fields without a table of them.
    for (const auto& [id, document] : m_cacheObjects) {
        const auto type = typeOf(document);
        if (!type) continue;
        const json::Table* answer = document->KeepsResponseData() ? document->ResponseData() : nullptr;
        json::binary::AppendKey(payload, id);
        json::binary::AppendTableStart(payload, answer ? 3 : 2);
        json::binary::AppendKey(payload, "class");
        json::binary::Append(payload, *type);
        json::binary::AppendKey(payload, "fields");
        if (!document->AppendSavedFields(payload)) return false;
        if (answer) {
            json::binary::AppendKey(payload, "answer");
            if (!json::binary::Append(payload, *answer)) return false;
        }
        // Checked only between documents, so a piece can pass the limit by up to a document:
        // 1,048,000 bytes held plus a document of 5,000 makes 1,053,000, which is over 1,048,576
        // and goes out whole.
        if (payload.size() >= PIECE_BYTES) {
            write(payload);
            payload.clear();
        }
    }
    json::binary::AppendKey(payload, ANSWERS);
    if (!json::binary::Append(payload, m_cacheRequests)) return false;
    json::binary::AppendKey(payload, REQUESTS);
    json::binary::AppendTableStart(payload, m_localCache.size());
    for (size_t n = 0; n < m_localCache.size(); ++n) {
        json::binary::AppendKey(payload, "saved_request_" + std::to_string(n));
        if (!json::binary::Append(payload, SaveRequest(m_localCache[n]))) return false;
    }
    write(payload);
    return true;
}

std::optional<std::string> CacheSerializer::Encode() const {
    std::string payload;
    if (!Encode([&](std::string_view piece) { payload += piece; })) return std::nullopt;
    return payload;
}

std::optional<CacheSerializer> CacheSerializer::Decode(std::string_view payload) {
    if (payload.starts_with(BINARY_MARK)) return DecodeBinary(payload.substr(BINARY_MARK.size()));
    // The form of earlier builds: the same record as JSON text.
    const json::Value saved = JSON::JsonDecode(payload);
    for (const char* part : PARTS) {
        if (!IsTableOfTables(saved.At(part))) return std::nullopt;
    }
    CacheSerializer record{.m_cacheRequests = saved.At(ANSWERS).TableOrEmpty(),
                           .m_localCache = RestoreRequests(saved.At(REQUESTS))};
    for (const auto& [id, entry] : saved.At(OBJECTS).TableOrEmpty()) {
        if (!record.RestoreEntry(id, entry)) return std::nullopt;
    }
    return record;
}

std::optional<CacheSerializer> CacheSerializer::DecodeBinary(std::string_view bytes) {
    json::binary::Reader reader(bytes);
    if (reader.TableStart() != std::size(PARTS)) return std::nullopt;
    CacheSerializer record;
    std::set<std::string_view> read;
    for (size_t i = 0; i < std::size(PARTS); ++i) {
        const auto part = reader.Key();
        // With exactly three members, no name twice and unknown names refused below, all three
        // parts must be present, though they may come in any order.
        if (!part || !read.insert(*part).second) return std::nullopt;
        if (*part == OBJECTS) {
            const auto count = reader.TableStart();
            if (!count) return std::nullopt;
            for (size_t j = 0; j < *count; ++j) {
                const auto id = reader.Key();
                if (!id || !record.RestoreEntry(std::string(*id), reader)) return std::nullopt;
            }
            continue;
        }
        auto value = reader.Next();
        if (!value || !IsTableOfTables(*value)) return std::nullopt;
        if (*part == ANSWERS) {
            record.m_cacheRequests = std::move(*value->As<json::Table>());
        } else if (*part == REQUESTS) {
            record.m_localCache = RestoreRequests(*value);
        } else {
            return std::nullopt;
        }
    }
    // Bytes left over mean that the counts and the content disagree, so the record is refused.
    if (!reader.AtEnd()) return std::nullopt;
    return record;
}

bool CacheSerializer::RestoreEntry(const std::string& id, json::binary::Reader& reader) {
    // The class, the fields and perhaps the answer, in that order.
    const auto members = reader.TableStart();
    // Each read moves the reader on, so the order of these tests is the order of the format. A
    // failed key read gives an empty optional, which equals no text and so ends here too.
    if (!members || *members < 2 || *members > 3 || reader.Key() != "class") return false;
    const auto type = reader.Next();
    if (!type || !type->Is<std::string>() || reader.Key() != "fields" || !reader.NextIs<json::Table>()) return false;
    // Another version of the app may have known other classes.
    const Document document = ServerObjectFactory::CreateInstance(type->TextOrEmpty());
    // For an unknown class the fields are still read and dropped; otherwise the reader would stand
    // at them when the answer or the next id is expected.
    if (document ? !document->RestoreFields(reader) : !reader.Next()) return false;
    if (*members == 3) {
        auto answer = reader.Key() == "answer" ? reader.Next() : std::nullopt;
        if (!answer) return false;
        if (document && answer->Is<json::Table>()) document->RestoreAnswer(std::move(*answer->As<json::Table>()));
    }
    if (document) m_cacheObjects.emplace_back(id, document);
    return true;
}

bool CacheSerializer::RestoreEntry(const std::string& id, const json::Value& entry) {
    // False makes Decode refuse the whole record, whereas an unknown class below costs only its
    // own document.
    if (!entry.At("class").Is<std::string>() || !entry.At("fields").Is<json::Table>()) return false;
    // Another version of the app may have known other classes.
    if (const Document document = ServerObjectFactory::CreateInstance(entry.At("class").TextOrEmpty())) {
        document->RestoreFields(entry.At("fields").TableOrEmpty(), entry.At("answer").As<json::Table>());
        m_cacheObjects.emplace_back(id, document);
    }
    return true;
}

std::optional<CacheSerializer> CacheSerializer::DecodeJsonForm(std::string_view text) {
    const json::Value saved = JSON::JsonDecode(text);
    if (!saved.Is<json::Table>()) return std::nullopt;
    // Missing sections read as empty here, so a bare {} gives an empty record, where Decode would
    // give none.
    CacheSerializer record{.m_localCache = RestoreRequests(saved.At("cached_queue"))};
    for (const auto& [id, entry] : saved.At("cached_objects").TableOrEmpty()) {
        if (const Document document = DocumentFromJson(entry)) record.m_cacheObjects.emplace_back(id, document);
    }
    for (const auto& [key, answer] : saved.At("cached_requests").TableOrEmpty()) {
        if (answer.Is<json::Table>()) record.m_cacheRequests.Set(key, answer);
    }
    return record;
}

} // namespace VXServer
