/*
 * Brings in the player at start, then sends device facts to the back end as they arrive.
 * `Initialise` must run first, since it sets the server and builds the request object that the
 * other methods use. Answers return through `PlayerCreated` and `HandlePlayer`, which both go
 * through `SetPlayer`. An update's answer takes the second path, so the held player follows what
 * the back end returns.
 */
#include "backend/player/player_handler.h"

#include "backend/client/server.h"
#include "backend/documents/gdpr_consent_record.h"
#include "backend/player/client_ab_test_system.h"
#include "backend/player/server_events.h"
#include "core/device/advertising_identifier.h"
#include "core/device/app_delegate_loudspeaker.h"
#include "core/device/device_settings_manager.h"
#include "core/facade/keystone.h"
#include "core/utils/crypto.h"

namespace VXServer {

void PlayerHandler::Initialise(Server& server, engine::Ref<VXCore::DeviceSettingsManager> deviceSettingsManager,
                               const ClientABTestSystem& clientABTestSystem) {
    m_server = &server;
    m_deviceSettingsManager = std::move(deviceSettingsManager);
    // Built before the subscriptions, whose handlers dereference it.
    m_playerServer.emplace(*this);
    VXCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Subscribe(*this,
                                                                               &PlayerHandler::GotNotificationToken);
    VXCore::DeviceSettings::RecievedCountryCode.Subscribe(*this, &PlayerHandler::HandleRecievedCountryCode);

    // Without a stored id a player is created, and only then are test groups drawn.
    if (PlayerID().empty()) {
        m_playerServer->CreatePlayer(server, clientABTestSystem.AssignGroups());
    } else {
        m_playerServer->GetPlayer(server, PlayerID());
    }
}

const std::string& PlayerHandler::PlayerID() const {
    return m_server->GetAuthPlayer().m_authPlayerId;
}

void PlayerHandler::PlayerCreated(const std::shared_ptr<Player>& player) {
    // The id comes from the server's stored authentication, not from `player`, which may be null.
    VXCore::Keystone::Instance().Analytics().SetPlayerID(PlayerID());
    SetPlayer(player);
    ServerEvents::SendNewPlayerEvent(player);
}

void PlayerHandler::HandlePlayer(const std::shared_ptr<Player>& player, ResponseObjectHandler& answer) {
    SetPlayer(player);
    if (m_gdprManager) m_gdprManager->SetConsentRecord(answer.GetHelperObject<GDPRConsentRecord>());
}

void PlayerHandler::SetPlayer(const std::shared_ptr<Player>& player) {
    // A null player leaves the one already held in place.
    if (!player) return;
    // Compared before `m_player` is overwritten. The first player has no predecessor, so it raises
    // no event.
    if (m_player && m_player->country != player->country) ServerEvents::SendServerRecievedCountryCodeEvent();
    m_player = player;
    // `std::exchange` sets the flag and returns its old value, so the later answers to updates do
    // not ask again. The player is stored first because the callback does nothing without one.
    if (!std::exchange(m_requestedAdvertisingIDThisBoot, true)) {
        VXCore::RequestAdvertisingIdentifier(engine::WhileAlive(*this, &PlayerHandler::GotAdvertisingIdentifier));
    }
    if (m_player->country.empty() && m_deviceSettingsManager)
        m_deviceSettingsManager->Settings().RequestProductLocale("");
}

void PlayerHandler::HandleRecievedCountryCode(const std::string& countryCode) {
    if (m_sentCountryCode || countryCode.empty()) return;
    // Set before the request goes out, so a later code is ignored even if this update fails. An
    // empty code does not use up the one attempt.
    m_sentCountryCode = true;
    m_playerServer->UpdatePlayer(PlayerID(), countryCode);
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    // An unchanged token costs no request.
    if (m_player && m_player->pushNotificationToken != token)
        m_playerServer->UpdatePlayerNotificationToken(PlayerID(), token);
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled,
                                             const std::string& /*error*/) {
    if (!trackingEnabled || !m_player) return;
    std::string upperCased = advertisingId;
    // The hash depends on case, so letters are brought to upper case first: "a1-f" becomes "A1-F".
    // Only ASCII letters change, whatever the locale.
    for (char& letter : upperCased) {
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    const std::string hash = VXCore::Encryption::CalculateMD5Hash(upperCased);
    // The player's field is compared with the hash, since the hash is what gets sent, not the
    // identifier itself.
    if (m_player->advertisingID != hash) m_playerServer->UpdatePlayerAdvertisingID(PlayerID(), hash);
}

} // namespace VXServer
