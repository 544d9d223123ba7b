/*
 * Stands in for a phone's services on top of the current Platform, so one must exist before any
 * call here. Requests leave an entry in its call log and change no device fact, so asking for a
 * permission does not grant it. Apart from the notification counter, nothing is remembered between
 * calls.
 */
#include "platform/phone.h"

#include <malloc.h>

#include "platform/platform.h"

namespace platform::phone {
namespace {

void Record(std::string service, std::string call, std::vector<std::string> args = {}) {
    Get().m_calls.Record(std::move(service), std::move(call), std::move(args));
}

} // namespace

void PerformVirtualKeyFeedback() {
    Record("haptics", "performHapticFeedback", {"VIRTUAL_KEY"});
}

int ScheduleNotification(int64_t inSeconds, const std::string& title, const std::string& body) {
    Record("notifications", "schedule", {std::to_string(inSeconds), title, body});
    // The counter starts at 0, so the first id is 1. Cancelling does not lower it, so a cancelled
    // id is not handed out again.
    return ++Get().m_lastNotificationId;
}

void CancelNotification(int id) {
    Record("notifications", "cancel", {std::to_string(id)});
}

void CancelAllNotifications() {
    Record("notifications", "cancel_all");
}

bool RequestReview() {
    Record("review", "request");
    // The request is logged, yet the caller is told that no prompt exists.
    return false;
}

bool HasPermission(std::string_view permission) {
    // Any permission other than the storage one counts as missing.
    return permission == STORAGE_PERMISSION && Get().m_device.m_hasStoragePermission;
}

void RequestPermission(std::string_view permission) {
    Record("permissions", "request", {std::string(permission)});
}

void SetUsageReporting(bool enabled) {
    // One switch becomes four entries. With `enabled` false, `limitUserTracking` is recorded as
    // "true" and the other three as "false".
    const auto set = [](const char* name, bool on) { Get().m_calls.Record("usage", name, {on ? "true" : "false"}); };
    set("enabled", enabled);
    set("deviceStatistics", enabled);
    set("limitUserTracking", !enabled);
    set("performanceReporting", enabled);
}

void RunInBackground() {
    Get().m_calls.Record("app", "runInBackground");
}

void ReleaseUnusedMemory() {
    Record("memory", "release");
    malloc_trim(0);
}

AdvertisingId ReadAdvertisingId() {
    Record("advertising_id", "request");
    const std::string& id = Get().m_device.m_advertisingId;
    // Tracking counts as enabled exactly when the device facts hold an id; `m_error` stays empty.
    return {.m_id = id, .m_trackingEnabled = !id.empty()};
}

namespace device_plugin {

std::string GetLanguageCode() {
    return Get().m_device.m_language;
}

std::string GetCountry() {
    return Get().m_device.m_region;
}

int GetNumKeyboards() {
    return static_cast<int>(Get().m_device.m_keyboards.size());
}

std::string GetKeyboardLanguage(int index) {
    // Valid indexes run from 0 to `GetNumKeyboards()` - 1; `at` throws for others.
    return Get().m_device.m_keyboards.at(index);
}

bool CheckWriteExternalPermission() {
    return HasPermission(STORAGE_PERMISSION);
}

void RequestWriteExternalStoragePermission(const std::string& title, const std::string& body, const std::string& okay) {
    Record(CLASS_NAME, "RequestWriteExternalStoragePermission", {title, body, okay});
}

} // namespace device_plugin

// The qualified name makes `CLASS_NAME` here the one in `broadcast_plugin`.
void broadcast_plugin::Start() {
    Record(CLASS_NAME, "Start");
}

} // namespace platform::phone
