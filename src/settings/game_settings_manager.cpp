/*
 * Keeps one current settings document: the built-in one at first, then what the cache or the back
 * end delivers. A read sends a request when the last success is too old, and the answer returns
 * through the delegate methods to Adopt. Initialise must come first, since requests need the
 * server object and Adopt needs the built-in document.
 */
#include "settings/game_settings_manager.h"

#include "backend/player/server_events.h"
#include "core/facade/keystone.h"
#include "core/utils/time_utils.h"
#include "settings/game_settings_events.h"
#include "settings/missing_sections.h"

namespace VXGameSettings {
namespace {

constexpr const char* SETTINGS_ID = "settings";

} // namespace

void GameSettingsManager::Initialise(const IDelegate* hook) {
    VXServer::ServerEvents::NewPlayer.Subscribe(*this, [this](const auto&) { HandleNewPlayer(); });
    m_server =
        std::make_unique<VXServer::GameSettingsServer>(static_cast<VXServer::GameSettingsServer::IDelegate&>(*this));
    if (hook) m_builtIn = hook->GetGameSettings();
    if (!m_builtIn) m_builtIn = std::make_shared<GameSettings>();
    m_gameSettings = m_builtIn;
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() {
    const int64_t age = VXCore::TimeUtils::GetEpochTimeMills() - m_lastGameSettingsRequestTime;
    // A success at 0 ms lets a read at 600,001 ms send, but not one at 600,000. A failure leaves
    // the time alone, so the next read tries again.
    if (age > GAME_SETTINGS_REQUEST_DELAY && !m_requestSent) RequestGameSettings();
    return m_gameSettings;
}

void GameSettingsManager::RequestGameSettings() {
    // Set before the call, because an answer from the cache can clear it inside the call.
    m_requestSent = true;
    m_server->GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::InvalidateSettings() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

engine::Routine GameSettingsManager::RepeatGameSettings() {
    while (m_requestSent) co_await engine::NextFrame();
    GetGameSettings();
}

void GameSettingsManager::HandleNewPlayer() {
    // Comes first so that the request below passes an age of 0 rather than the usual cache time.
    InvalidateSettings();
    RequestGameSettings();
}

void GameSettingsManager::GetGameSettingsSuccess(VXServer::ResponseObjectHandler& answer) {
    m_requestSent = false;
    m_hasSettings = true;
    // Must precede the event: a subscriber that reads the settings would otherwise find them
    // overdue and send again.
    m_lastGameSettingsRequestTime = VXCore::TimeUtils::GetEpochTimeMills();

    auto received = answer.GetHelperObject<GameSettings>();
    if (!received) received = answer.GetHit<GameSettings>(SETTINGS_ID);
    if (!received) return;

    Adopt(received);
    VXCore::Keystone::Instance().Server().WriteOutCache();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
}

void GameSettingsManager::GetGameSettingsCache(VXServer::ResponseObjectHandler& answer) {
    // The request time stays as it was, so a cached document does not put off the first fetch.
    m_hasSettings = true;
    if (const auto received = answer.GetHit<GameSettings>(SETTINGS_ID)) Adopt(received);
}

void GameSettingsManager::Adopt(const std::shared_ptr<GameSettings>& received) {
    // Readers sort the document's arrays in place, so the same answer must not bring a new copy.
    if (received == m_received) return;
    m_received = received;
    m_gameSettings = WithMissingSections(received, *m_builtIn);
}

} // namespace VXGameSettings
