/*
 * Schedules the settings' reminders when the app pauses and cancels every notification when it
 * comes back. The texts are localised at the moment of the pause, so they follow the language in
 * use then.
 */
#include "core/device/local_push_notification.h"

#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "platform/log.h"
#include "platform/phone.h"

namespace VXCore {

void LocalPushNotification::HandlePause(bool paused) {
    if (!paused) return CancelAllLocalNotifications();
    for (const auto& reminder : Keystone::Instance().GameSettings().GetReminders()) {
        SendLocalPushNotification(reminder.m_delayMillis, Vexlin::GetLocalisedText(reminder.m_titleKey),
                                  Vexlin::GetLocalisedText(reminder.m_messageKey), {});
    }
}

int LocalPushNotification::SendLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                                     const std::string& messageBody, const std::string& /*cancelKey*/) {
    // Integer division drops any part of a second: with SECOND at 1000, a delay of 90,500 becomes
    // 90 and one of 999 becomes 0.
    const int64_t seconds = inMilisecons / TimeUtils::SECOND;
    platform::LogWarning("Set NOTIFICATION {}", seconds);
    const int id = platform::phone::ScheduleNotification(seconds, title, messageBody);
    platform::LogWarning("Notification Send with ID: {}", id);
    return id;
}

// Only the id returned by SendLocalPushNotification picks out the notification; the key has no
// effect.
void LocalPushNotification::CancelLocalNotification(const std::string& /*cancelKey*/, int cancelID) {
    platform::phone::CancelNotification(cancelID);
}

void LocalPushNotification::CancelAllLocalNotifications() {
    platform::phone::CancelAllNotifications();
}

} // namespace VXCore
