#pragma once

#include "backend/player/player_server.h"

namespace VXCore {
class DeviceSettingsManager;
}

namespace VXServer {

struct GDPRConsentRecord;

/// Registers the player with the back end, or fetches the stored one, and keeps the player's country, push token
/// and advertising id current there.
class PlayerHandler : public engine::Tracked, public PlayerServer::IDelegate {
public:
    /// The consent manager's side of the handler.
    class IConsentManager {
    public:
        /// Called after each fetch or update of the player; `record` is null when the answer held none.
        virtual void SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) = 0;

    protected:
        ~IConsentManager() = default;
    };

    void Initialise(Server& server, engine::Ref<VXCore::DeviceSettingsManager> deviceSettingsManager,
                    const ClientABTestSystem& clientABTestSystem);
    void SetGDPRManager(IConsentManager* gdprManager) { m_gdprManager = gdprManager; }

    void HandlePlayer(const std::shared_ptr<Player>& player, ResponseObjectHandler& answer) override;
    void PlayerCreated(const std::shared_ptr<Player>& player) override;
    /// A failed request is not tried again before the next start.
    void Error() override {}

private:
    const std::string& PlayerID() const;
    void SetPlayer(const std::shared_ptr<Player>& player);
    void GotNotificationToken(const std::string& token);
    void HandleRecievedCountryCode(const std::string& countryCode);
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

    std::optional<PlayerServer> m_playerServer;
    std::shared_ptr<Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    bool m_sentCountryCode = false;
    Server* m_server = nullptr;
    engine::Ref<VXCore::DeviceSettingsManager> m_deviceSettingsManager;
    IConsentManager* m_gdprManager = nullptr;
};

} // namespace VXServer
