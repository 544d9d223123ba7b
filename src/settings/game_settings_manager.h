#pragma once

#include <memory>

#include "backend/requests/game_settings_server.h"
#include "engine/scene/routine.h"

namespace VXGameSettings {

class GameSettings;

/// Holds the current settings document and keeps it fresh. There is no timer: a read starts a refresh when one is due.
class GameSettingsManager : public engine::Tracked, private VXServer::GameSettingsServer::IDelegate {
public:
    class IDelegate {
    public:
        /// The built-in document, or null.
        virtual std::shared_ptr<GameSettings> GetGameSettings() const = 0;

    protected:
        ~IDelegate() = default;
    };

    /// The time between successful fetches, in ms.
    static constexpr int64_t GAME_SETTINGS_REQUEST_DELAY = 600'000;
    /// A cached answer younger than this serves a refresh, in ms.
    static constexpr int64_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540'000;

    /// `hook` may be null. Sends nothing.
    void Initialise(const IDelegate* hook);

    /// Never null once initialised. The cache can answer a refresh inside this call, and so raise the update event.
    std::shared_ptr<GameSettings> GetGameSettings();
    void RequestGameSettings();
    /// Whether the document came from the back end or its cache.
    bool HasSettings() const { return m_hasSettings; }
    /// Makes the next read fetch again.
    void InvalidateSettings();
    /// Reads the settings once the pending fetch has ended.
    engine::Routine RepeatGameSettings();

private:
    void GetGameSettingsSuccess(VXServer::ResponseObjectHandler& answer) override;
    void GetGameSettingsCache(VXServer::ResponseObjectHandler& answer) override;
    void GetGameSettingsFail() override { m_requestSent = false; }
    void HandleNewPlayer();
    void Adopt(const std::shared_ptr<GameSettings>& received);

    std::shared_ptr<GameSettings> m_builtIn;
    /// The cache's document behind `m_gameSettings`, which is a copy when sections had to be filled in.
    std::shared_ptr<GameSettings> m_received;
    std::shared_ptr<GameSettings> m_gameSettings;
    /// The last successful fetch, in ms since the Unix epoch.
    int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
    std::unique_ptr<VXServer::GameSettingsServer> m_server;
};

} // namespace VXGameSettings
