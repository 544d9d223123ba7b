/*
 * Creates, reads and updates players on one endpoint, told apart by method and by the player id in
 * m_uriObject. Creating and reading go to the server that the caller passes, whereas updating goes
 * through BaseOptions::Queue and so to Keystone's server. Creation also reports to a callback
 * shared by all calls.
 */
#include "backend/requests/players_request.h"

#include "backend/client/server.h"
#include "core/utils/vendor_id.h"
#include "engine/scene/per_run.h"

namespace VXServer::PlayersRequest {
namespace {

constexpr auto ENDPOINT = "users";

// Read when an answer arrives, not when the request is queued, so a callback set in between is
// still called.
engine::PerRun<ResponseCallback> s_newUserCreatedServerCallback;

} // namespace

// Unlike the texts of UpdateOptions, player_ids is written even when empty.
void UsersOptions::UpdateArgs(json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("player_ids", json::List(m_playerIDs.begin(), m_playerIDs.end()));
}

void UpdateOptions::UpdateArgs(json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    if (!m_countryCode.empty()) args.Set("country", m_countryCode);
    if (!m_notificationToken.empty()) args.Set("push_notification_token", m_notificationToken);
    if (!m_advertisingID.empty()) args.Set("advertising_id", m_advertisingID);
    if (!m_vendorID.empty()) args.Set("vendor_id", m_vendorID);
}

void SetNewUserCreatedServerCallback(ResponseCallback callback) {
    *s_newUserCreatedServerCallback = std::move(callback);
}

// Takes no BaseOptions, so limit, sort_by and the like are not added. The values go into
// m_unAuthPayload instead of the request's arguments.
void CreateUser(Server& server, const std::optional<std::string>& locale, ErrorCallback error, ResponseCallback success,
                ResponseCallback cache, const ClientABGroups& abGroups) {
    // The player's id and key come only once, so even an answer that freezes requests must be delivered.
    Request request{
        .m_method = "POST", .m_endpoint = ENDPOINT, .m_forceDoRequest = true, .m_ignoreFrozenRequestsFlag = true};
    request.m_unAuthPayload.Set("locale", locale);
    json::Table groups;
    for (const auto& [test, letter] : abGroups) groups.Set(test, letter);
    // Without any test groups the key is left out altogether.
    if (!groups.empty()) request.m_unAuthPayload.Set("client_ab_groups", std::move(groups));
    request.m_unAuthPayload.Set("vendor_id", VXCore::VendorID::get());

    // Either callback may be empty, so both are checked. The shared one runs first, so what it
    // does with the new player is done before the caller's success callback starts.
    const auto created = [success = std::move(success)](ResponseObjectHandler& answer) {
        if (*s_newUserCreatedServerCallback) (*s_newUserCreatedServerCallback)(answer);
        if (success) success(answer);
    };
    server.QueueRequest(std::move(request), "", std::move(error), created, std::move(cache));
}

void GetUsers(Server& server, const std::string& playerId, const UsersOptions& options, ErrorCallback error,
              ResponseCallback success, ResponseCallback cache) {
    Request request{.m_endpoint = ENDPOINT, .m_uriObject = playerId, .m_ignoreFrozenRequestsFlag = true};
    // Queue is bypassed here because the server is given, so the arguments must be added by hand,
    // and before the request is moved away. The group and the cache time are likewise passed on
    // explicitly below.
    options.UpdateArgs(request.m_requestData.m_args);
    server.QueueRequest(std::move(request), options.m_requestGroupId, std::move(error), std::move(success),
                        std::move(cache), options.m_cacheTimeOut);
}

void UpdateUser(const std::string& playerId, const UpdateOptions& options, ErrorCallback error,
                ResponseCallback success, ResponseCallback cache) {
    options.Queue({.m_method = "PUT", .m_endpoint = ENDPOINT, .m_uriObject = playerId}, std::move(error),
                  std::move(success), std::move(cache));
}

} // namespace VXServer::PlayersRequest
