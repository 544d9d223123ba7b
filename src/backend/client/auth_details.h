#pragma once

#include <string>

namespace VXServer {

class ResponseObjectHandler;

/// Identifies this install and its player to the back end. The two secrets are kept in the protected store.
struct AuthDetails {
    void LoadFromPreferences();
    void SaveToPreferences() const;
    /// Takes the player's id and key from the answer that created the player, and saves.
    void SaveAuth(const ResponseObjectHandler& answer);
    /// Prepares an install that has no player yet.
    void NewAuthPlayer();
    static std::string InitAuthInstallId(int seed);
    /// Deletes every preference, and the secrets.
    static void Logout();

    bool HasPlayer() const { return !m_authPlayerId.empty(); }

    /// Keys the request hashes.
    std::string m_authCreationKey;
    std::string m_authPlayerId;
    std::string m_authInstallId;
    std::string m_authGameEditionId;
    /// The app version for which the record and the cache were last prepared.
    std::string m_authGameEditionVersion;
    std::string m_socialAccessToken;
    std::string m_authResourceVariant;
    /// The back end asked for no more ordinary requests. Stored only when the record is saved.
    bool m_freezeRequests = false;
};

} // namespace VXServer
