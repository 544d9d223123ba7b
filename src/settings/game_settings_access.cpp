/*
 * Turns the settings document into plain values, so that callers need none of its record types.
 * Each getter starts from GetGameSettings, which reads through the manager and can therefore start
 * a refresh. Because such a read can replace the document, a getter takes the shared pointer once
 * and works on that. Where the document or the section is null, the getter gives a fallback.
 */
#include "core/facade/game_settings_access.h"

#include "settings/game_settings.h"
#include "settings/game_settings_manager.h"

namespace VXCore {

std::shared_ptr<VXGameSettings::GameSettings> GameSettingsAccess::GetGameSettings() const {
    return m_gameSettingsManager ? m_gameSettingsManager->GetGameSettings() : nullptr;
}

// The texts are copied into the result, so the list stays valid after the document is replaced.
std::vector<GameSettingsAccess::Reminder> GameSettingsAccess::GetReminders() const {
    std::vector<Reminder> reminders;
    if (const auto settings = GetGameSettings()) {
        for (const auto& info : settings->pushNotificationInfos) {
            reminders.push_back({info.timeInMilliSeconds, info.title, info.message});
        }
    }
    return reminders;
}

int64_t GameSettingsAccess::GetImageCacheTimeout() const {
    const auto settings = GetGameSettings();
    return settings && settings->webImageSettings ? settings->webImageSettings->imageCacheTimeout : 0;
}

std::optional<GameSettingsAccess::ConnectionRule> GameSettingsAccess::GetConnectionRule() const {
    const auto settings = GetGameSettings();
    const auto rule =
        settings ? VXGameSettings::GameSettingsExtensions::GetForceConnectionSettings(*settings) : nullptr;
    // A rule that is switched off looks the same to the caller as one that is absent.
    if (!rule || !rule->enabled) return std::nullopt;
    return ConnectionRule{rule->showAfterXBoots, rule->showAfterXSessions, rule->showAfterXGames};
}

std::string GameSettingsAccess::GetPrivacyPolicyLink() const {
    const auto settings = GetGameSettings();
    return settings && settings->gdpr ? settings->gdpr->privacyPolicyLink : "";
}

std::string GameSettingsAccess::GetPublishingLink() const {
    const auto settings = GetGameSettings();
    return settings && settings->links ? settings->links->publishingLink : "";
}

bool GameSettingsAccess::GetAudioEnabled() const {
    const auto settings = GetGameSettings();
    // Sound is on unless a section that is present turns it off.
    return !settings || !settings->gameplaySettings || settings->gameplaySettings->audioEnabled;
}

} // namespace VXCore
