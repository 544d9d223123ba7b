#include "backend/client/payload.h"

#include "core/json/json.h"
#include "core/utils/application.h"
#include "core/utils/crypto.h"
#include "platform/http.h"

namespace VXServer {

std::string CreateAuthURLPrefix(const std::string& baseURI, const Request& request) {
    std::string url = baseURI + request.m_endpoint;
    // The object is an id from the back end, which must not be able to steer the path.
    if (!request.m_uriObject.empty()) url += "/" + platform::EscapeUrl(request.m_uriObject);
    if (!request.m_action.empty()) url += "/" + request.m_action;
    return url;
}

std::optional<std::string> CreateQueueKey(const QueueItem& item) {
    const Request& request = item.m_request;
    if (!JSON::JsonEncode(request.m_requestData.ToTable()) || !JSON::JsonEncode(request.m_unAuthPayload)) return {};
    return VXCore::Crypto::GetHMAC(item.m_uri, *JSON::JsonEncode(request.m_requestData.m_args));
}

json::Table CreateAuthPayload(const AuthDetails& auth, Request& request, const std::string& uri) {
    request.m_requestData.m_uri = uri;
    const std::string requestData = JSON::JsonEncode(request.m_requestData.ToTable()).value();
    if (request.m_requestHash.empty() && !auth.m_authCreationKey.empty()) {
        request.m_requestHash = VXCore::Crypto::GetHMAC(auth.m_authCreationKey, requestData);
    }

    json::Table payload{{"install_id", auth.m_authInstallId},
                        {"game_id", "fraywork"},
                        {"game_edition_id", auth.m_authGameEditionId},
                        {"game_edition_version", VXCore::Application::GetApplicationVersion()},
                        {"auth_resource_variant", auth.m_authResourceVariant},
                        {"utc_offset", request.m_utcOffset},
                        {"request_data", requestData}};
    if (!request.m_requestHash.empty()) payload.Set("request_data_hash", request.m_requestHash);
    if (auth.HasPlayer()) payload.Set("auth_player_id", auth.m_authPlayerId);
    return payload;
}

std::string SerializePayload(const json::Table& payload) {
    std::string query;
    for (const auto& [key, value] : payload) {
        const std::string text = value.Is<std::string>() ? value.TextOrEmpty() : JSON::JsonEncode(value).value();
        query += (query.empty() ? "" : "&") + platform::EscapeUrl(key) + "=" + platform::EscapeUrl(text);
    }
    return query;
}

HTTP::Request CreateExchange(const AuthDetails& auth, Request& request, const std::string& baseURI) {
    std::string url = CreateAuthURLPrefix(baseURI, request);
    json::Table payload = CreateAuthPayload(auth, request, url);
    for (const auto& [key, value] : request.m_unAuthPayload) payload.Set(key, value);

    if (request.m_method == "GET") return {request.m_method, url + "?" + SerializePayload(payload)};
    if (auth.HasPlayer()) url += "?auth_player_id=" + platform::EscapeUrl(auth.m_authPlayerId);
    return {request.m_method, url, payload};
}

} // namespace VXServer
