#pragma once

#include <cstdint>
#include <string>

namespace VXCore {

/// Reminders that show while the app is in the background. Coming back cancels them all.
class LocalPushNotification {
public:
    void Initialise() { CancelAllLocalNotifications(); }
    /// A pause schedules the reminders that the settings list.
    void HandlePause(bool paused);

    /// Gives the notification's id. The delay counts in whole seconds; this platform has no use for `cancelKey`.
    int SendLocalPushNotification(int64_t inMilisecons, const std::string& title, const std::string& messageBody,
                                  const std::string& cancelKey);
    void CancelLocalNotification(const std::string& cancelKey, int cancelID);
    void CancelAllLocalNotifications();
};

} // namespace VXCore
