#include "backend/cache/cache_serializer.h"

#include <algorithm>

#include "backend/cache/document_from_json.h"
#include "backend/cache/response_object_handler.h"
#include "backend/client/request_queue.h"
#include "core/json/json.h"

namespace VXServer {
namespace {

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
        Request request{.m_utcOffset = saved.At("utc_offset").Integer().value_or(0),
                        .m_requestData = RequestData(saved.At("request_data").TableOrEmpty()),
                        .m_retryRequestFromDisk = true,
                        .m_ignoreFrozenRequestsFlag = saved.At("ignore_frozen") == json::Value(true)};
        for (const auto& [key, field] : REQUEST_TEXTS) request.*field = saved.At(key).TextOrEmpty();
        const bool hasVerb = request.m_method == "GET" || request.m_method == "POST" || request.m_method == "PUT";
        if (hasVerb && !request.m_endpoint.empty()) requests.push_back(std::move(request));
    }
    return requests;
}

bool IsTableOfTables(const json::Value& value) {
    return value.Is<json::Table>() &&
           std::ranges::all_of(value.TableOrEmpty(), &json::Value::Is<json::Table>, &json::Table::Member::second);
}

} // namespace

CacheSerializer CacheSerializer::Capture(ServerCache& cache, const RequestQueue& queue) {
    CacheSerializer record;
    for (const auto& item : queue.GetItems()) {
        if (item->m_request.m_retryRequestFromDisk && item->m_status != QueueStatus::FINISHED &&
            !item->m_hasFinalAnswer) {
            record.m_localCache.push_back(item->m_request);
            item->m_heldOnDisk = true;
        }
    }
    // The answers come before the documents, since they mark their own for the disk.
    for (const auto& [key, answer] : cache.GetAnswers()) {
        if (!answer->ShouldWriteToDisk()) continue;
        answer->StuffCache();
        record.m_cacheRequests.Set(key, answer->Save());
    }
    for (const std::string& id : cache.GetObjectIDs()) {
        const Document document = cache.GetDocument(id);
        if (document->ShouldWriteToDisk()) record.m_cacheObjects.emplace_back(id, document);
    }
    return record;
}

std::optional<std::string> CacheSerializer::Encode() const {
    json::Table record{
        {"cacheObjects", json::Table()}, {"cacheRequests", m_cacheRequests}, {"localCache", json::Table()}};
    json::Table& objects = *record["cacheObjects"].As<json::Table>();
    for (const auto& [id, document] : m_cacheObjects) {
        if (const auto type = ServerObjectFactory::GetObjectType(typeid(*document))) {
            json::Table entry{{"class", *type}, {"fields", document->SaveFields()}};
            const json::Table* answer = document->ResponseData();
            if (answer && document->KeepsResponseData()) entry.Set("answer", *answer);
            objects.Set(id, std::move(entry));
        }
    }
    json::Table& requests = *record["localCache"].As<json::Table>();
    for (const Request& request : m_localCache) {
        requests.Set("saved_request_" + std::to_string(requests.size()), SaveRequest(request));
    }
    return JSON::JsonEncode(std::move(record));
}

std::optional<CacheSerializer> CacheSerializer::Decode(std::string_view payload) {
    const json::Value saved = JSON::JsonDecode(payload);
    for (const char* part : {"cacheObjects", "cacheRequests", "localCache"}) {
        if (!IsTableOfTables(saved.At(part))) return std::nullopt;
    }
    CacheSerializer record{.m_cacheRequests = saved.At("cacheRequests").TableOrEmpty(),
                           .m_localCache = RestoreRequests(saved.At("localCache"))};
    for (const auto& [id, entry] : saved.At("cacheObjects").TableOrEmpty()) {
        if (!entry.At("class").Is<std::string>() || !entry.At("fields").Is<json::Table>()) return std::nullopt;
        // Another version of the app may have known other classes.
        const Document document = ServerObjectFactory::CreateInstance(entry.At("class").TextOrEmpty());
        if (!document) continue;
        document->RestoreFields(entry.At("fields").TableOrEmpty(), entry.At("answer").As<json::Table>());
        record.m_cacheObjects.emplace_back(id, document);
    }
    return record;
}

std::optional<CacheSerializer> CacheSerializer::DecodeJsonForm(std::string_view text) {
    const json::Value saved = JSON::JsonDecode(text);
    if (!saved.Is<json::Table>()) return std::nullopt;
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
