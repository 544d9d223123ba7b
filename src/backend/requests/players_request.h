#pragma once

#include "backend/requests/base_options.h"

namespace VXServer {

/// Group letters by test id.
using ClientABGroups = std::map<std::string, std::string>;

namespace PlayersRequest {

struct UsersOptions : BaseOptions {
    void UpdateArgs(json::Table& args) const override;

    std::vector<std::string> m_playerIDs;
};

/// Only the texts that are not empty are sent.
struct UpdateOptions : BaseOptions {
    void UpdateArgs(json::Table& args) const override;

    std::string m_countryCode;
    std::string m_notificationToken;
    std::string m_advertisingID;
    std::string m_vendorID;
};

/// `callback` gets the answer that created the player before that request's own success callback does.
void SetNewUserCreatedServerCallback(ResponseCallback callback);

void CreateUser(Server& server, const std::optional<std::string>& locale, ErrorCallback error, ResponseCallback success,
                ResponseCallback cache, const ClientABGroups& abGroups);
void GetUsers(Server& server, const std::string& playerId, const UsersOptions& options, ErrorCallback error,
              ResponseCallback success, ResponseCallback cache = {});
void UpdateUser(const std::string& playerId, const UpdateOptions& options, ErrorCallback error,
                ResponseCallback success, ResponseCallback cache = {});

} // namespace PlayersRequest
} // namespace VXServer
