/*
 * Turns each call into one `PlayersRequest`. Failures go straight to the delegate's `Error`, while
 * answers pass through this object, which takes the player out of them; fetches and updates share
 * one handler.
 */
#include "backend/player/player_server.h"

#include "core/facade/keystone.h"

namespace VXServer {

void PlayerServer::CreatePlayer(Server& server, const ClientABGroups& clientABGroups) {
    PlayersRequest::CreateUser(server, VXCore::Keystone::Instance().Core().DeviceGetLanguageCode(),
                               Tell(m_delegate, &IDelegate::Error), Tell(*this, &PlayerServer::OnCreated), {},
                               clientABGroups);
}

void PlayerServer::GetPlayer(Server& server, const std::string& authPlayerID) {
    PlayersRequest::UsersOptions options;
    // The list holds this one id, so the first hit is the player that `OnPlayer` reads.
    options.m_playerIDs = {authPlayerID};
    PlayersRequest::GetUsers(server, authPlayerID, options, Tell(m_delegate, &IDelegate::Error),
                             Tell(*this, &PlayerServer::OnPlayer));
}

void PlayerServer::Update(const std::string& authPlayerID, std::string PlayersRequest::UpdateOptions::*field,
                          const std::string& value) {
    // Fresh options for each call leave the other fields at their defaults, so a change of country
    // carries along no token or advertising id set by an earlier call.
    PlayersRequest::UpdateOptions options;
    options.*field = value;
    PlayersRequest::UpdateUser(authPlayerID, options, Tell(m_delegate, &IDelegate::Error),
                               Tell(*this, &PlayerServer::OnPlayer));
}

} // namespace VXServer
