/*
 * Hands the reminders and the image cache timeout from the game settings to the core.
 */
#include "core/facade/game_settings_access.h"
#include "settings/game_settings.h"

namespace VXCore {

std::vector<GameSettingsAccess::Reminder> GameSettingsAccess::GetReminders() const {
    std::vector<Reminder> reminders;
    // Without settings the list is empty; otherwise it keeps the settings' order.
    if (const auto settings = GetGameSettings()) {
        for (const auto& info : settings->pushNotificationInfos) {
            reminders.push_back({info.timeInMilliSeconds, info.title, info.message});
        }
    }
    return reminders;
}

int64_t GameSettingsAccess::GetImageCacheTimeout() const {
    const auto settings = GetGameSettings();
    // 0 stands for missing settings as well as for a missing image section.
    return settings && settings->webImageSettings ? settings->webImageSettings->imageCacheTimeout : 0;
}

} // namespace VXCore
