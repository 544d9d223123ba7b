/*
 * Queues the settings request and routes its failure, fresh answer and cached answer to the
 * delegate through callbacks that end with the client.
 */
#include "backend/requests/game_settings_server.h"

namespace VXServer {

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, ErrorCallback error, ResponseCallback success,
                                              ResponseCallback cache) {
    // Names one cached object by its id, "settings", where the economy and product requests pass
    // search criteria instead.
    options.Queue({.m_endpoint = "games-settings", .m_cacheObjectIDs = {"settings"}, .m_cacheToDisk = true},
                  std::move(error), std::move(success), std::move(cache));
}

void GameSettingsServer::GetGameSettings(int64_t cacheTimeout) {
    GameSettingsRequest::RequestGameSettings(
        BaseOptions(cacheTimeout), Tell(m_delegate, &IDelegate::GetGameSettingsFail),
        Tell(m_delegate, &IDelegate::GetGameSettingsSuccess), Tell(m_delegate, &IDelegate::GetGameSettingsCache));
}

} // namespace VXServer
