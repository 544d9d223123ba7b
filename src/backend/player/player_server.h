/*
 * Starts requests for the player and hands the first hit of each answer to a delegate. The three
 * public updates differ only in the member pointer that they give to `Update`, and their answers
 * arrive as those of a fetch do.
 */
#pragma once

#include "backend/documents/player.h"
#include "backend/requests/base_server.h"
#include "backend/requests/players_request.h"

namespace VXServer {

/// Creates, fetches and updates the player.
class PlayerServer : public BaseServer {
public:
    /// `player` is null when the answer's first hit is none.
    class IDelegate {
    public:
        // Called for fetches and updates alike, with nothing to tell them apart. The answer comes
        // along so that the receiver can read more from it than the player.
        virtual void HandlePlayer(const std::shared_ptr<Player>& player, ResponseObjectHandler& answer) = 0;
        // Called for a creation alone.
        virtual void PlayerCreated(const std::shared_ptr<Player>& player) = 0;
        // Shared by creation, fetch and update, without saying which one failed.
        virtual void Error() = 0;

    protected:
        // Protected and not virtual, so outside code cannot delete a delegate through this
        // interface.
        ~IDelegate() = default;
    };

    // Keeps a reference and takes no ownership, so the delegate must outlive this object.
    explicit PlayerServer(IDelegate& myDelegate)
        : BaseServer("VXServer.Requests.PlayerServer"), m_delegate(myDelegate) {}

    void CreatePlayer(Server& server, const ClientABGroups& clientABGroups);
    void GetPlayer(Server& server, const std::string& authPlayerID);
    void UpdatePlayer(const std::string& authPlayerID, const std::string& countryCode) {
        Update(authPlayerID, &PlayersRequest::UpdateOptions::m_countryCode, countryCode);
    }
    void UpdatePlayerNotificationToken(const std::string& authPlayerID, const std::string& token) {
        Update(authPlayerID, &PlayersRequest::UpdateOptions::m_notificationToken, token);
    }
    void UpdatePlayerAdvertisingID(const std::string& authPlayerID, const std::string& advertisingID) {
        Update(authPlayerID, &PlayersRequest::UpdateOptions::m_advertisingID, advertisingID);
    }

private:
    // `field` names the one text option to fill; a new option of that type needs just another
    // small wrapper.
    void Update(const std::string& authPlayerID, std::string PlayersRequest::UpdateOptions::*field,
                const std::string& value);
    // Passes on just the player, whereas `OnPlayer` passes on the answer too.
    void OnCreated(ResponseObjectHandler& answer) { m_delegate.PlayerCreated(answer.GetHitFromIndex<Player>(0)); }
    void OnPlayer(ResponseObjectHandler& answer) { m_delegate.HandlePlayer(answer.GetHitFromIndex<Player>(0), answer); }

    IDelegate& m_delegate;
};

} // namespace VXServer
