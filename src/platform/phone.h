#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What only a phone can do. Here each request is recorded in the call log, and each question is answered from
/// the device facts.
namespace platform::phone {

/// The system's key-press feedback: "performHapticFeedback" with "VIRTUAL_KEY".
void PerformVirtualKeyFeedback();

/// Gives the notification's id.
int ScheduleNotification(int64_t inSeconds, const std::string& title, const std::string& body);
void CancelNotification(int id);
void CancelAllNotifications();

/// Asks for the store's own review prompt. False where there is none.
bool RequestReview();

constexpr auto STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
bool HasPermission(std::string_view permission);
void RequestPermission(std::string_view permission);

/// Resources are freed as their last user lets go; this hands the freed memory back to the system.
void ReleaseUnusedMemory();

/// Switches the engine's own usage analytics, device statistics and performance reports; off also limits user tracking.
void SetUsageReporting(bool enabled);
/// Lets the app go on while another is in front.
void RunInBackground();

struct AdvertisingId {
    std::string m_id;
    bool m_trackingEnabled = false;
    std::string m_error;
};
AdvertisingId ReadAdvertisingId();

/// The static methods of our device plug-in class.
namespace device_plugin {

constexpr auto CLASS_NAME = "riz.ezuvirivozezu.ridoduzeveroda.VedizeRedorere";

/// A language tag such as "pt-BR".
std::string GetLanguageCode();
std::string GetCountry();
int GetNumKeyboards();
/// A language tag with "_" or "-"; may be empty.
std::string GetKeyboardLanguage(int index);
bool CheckWriteExternalPermission();
void RequestWriteExternalStoragePermission(const std::string& title, const std::string& body, const std::string& okay);

} // namespace device_plugin

/// Our plug-in class that relays the system's notices to the app.
namespace broadcast_plugin {

constexpr auto CLASS_NAME = "com.vexlinplugins.apploudspeaker.Broadcast";

void Start();

} // namespace broadcast_plugin
} // namespace platform::phone
