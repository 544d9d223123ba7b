/*
 * Forwards saved-value, device and notification requests to whichever manager is set, and gives a
 * harmless result when that manager is null. Each method checks its own pointer on every call, so
 * managers can be attached one at a time and in any order.
 */
#include "core/facade/core_access.h"

#include "core/device/device_settings_manager.h"
#include "core/device/local_push_notification.h"

namespace VXCore {

// The sub-key moves from last place here to second place in the manager's call; the same swap runs
// through the getters and setters that take a value.
int CoreAccess::GetInt(SaveKey bucketKey, int defaultValue, SaveKey subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetInt(bucketKey, subKey, defaultValue) : defaultValue;
}

int64_t CoreAccess::GetLong(SaveKey bucketKey, int64_t defaultValue, SaveKey subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetLong(bucketKey, subKey, defaultValue) : defaultValue;
}

// With no store the caller's default decides: a default of true reads as true.
bool CoreAccess::GetBool(SaveKey bucketKey, bool defaultValue, SaveKey subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetBool(bucketKey, subKey, defaultValue) : defaultValue;
}

float CoreAccess::GetFloat(SaveKey bucketKey, float defaultValue, SaveKey subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetFloat(bucketKey, subKey, defaultValue) : defaultValue;
}

std::string CoreAccess::GetString(SaveKey bucketKey, const std::string& defaultValue, SaveKey subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetString(bucketKey, subKey, defaultValue) : defaultValue;
}

// Without a store the result is nullopt, the same as for an absent text, so a caller can't tell
// the two apart.
std::optional<std::string> CoreAccess::FindString(SaveKey bucketKey, SaveKey subKey) const {
    return m_saveDataManager ? m_saveDataManager->FindString(bucketKey, subKey) : std::nullopt;
}

// Can be const because the value goes to the manager behind the pointer and no member of this
// struct changes.
void CoreAccess::SetInt(SaveKey bucketKey, int value, SaveKey subKey) const {
    if (m_saveDataManager) m_saveDataManager->SetInt(bucketKey, subKey, value);
}

void CoreAccess::SetLong(SaveKey bucketKey, int64_t value, SaveKey subKey) const {
    if (m_saveDataManager) m_saveDataManager->SetLong(bucketKey, subKey, value);
}

void CoreAccess::SetBool(SaveKey bucketKey, bool value, SaveKey subKey) const {
    if (m_saveDataManager) m_saveDataManager->SetBool(bucketKey, subKey, value);
}

void CoreAccess::SetFloat(SaveKey bucketKey, float value, SaveKey subKey) const {
    if (m_saveDataManager) m_saveDataManager->SetFloat(bucketKey, subKey, value);
}

void CoreAccess::SetString(SaveKey bucketKey, const std::string& value, SaveKey subKey) const {
    if (m_saveDataManager) m_saveDataManager->SetString(bucketKey, subKey, value);
}

void CoreAccess::DeleteKey(SaveKey bucketKey, SaveKey subKey) const {
    if (m_saveDataManager) m_saveDataManager->DeleteKey(bucketKey, subKey);
}

// The setters above don't call this themselves; a caller that wants a save at a given moment has
// to ask for it.
void CoreAccess::SaveBucketData() const {
    if (m_saveDataManager) m_saveDataManager->Save();
}

// Nullopt means that no settings manager is set; a code that is present has the underscore form,
// such as "zh_Hant".
std::optional<std::string> CoreAccess::DeviceGetLanguageCode() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    return m_deviceSettingsManager->Settings().GetLanguageCode();
}

// An empty string is still a present value, so check for nullopt and for empty text separately.
std::optional<std::string> CoreAccess::DeviceGetRegion() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    return m_deviceSettingsManager->Settings().GetRegion();
}

void CoreAccess::CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                             const std::string& messageBody, const std::string& cancelKey) const {
    if (!m_localPushNotification) return;
    // The returned id is dropped, and the cancel key isn't used on this platform, so a caller
    // coming through here can't cancel this one notification later; cancelling them all still
    // removes it.
    m_localPushNotification->SendLocalPushNotification(inMilisecons, title, messageBody, cancelKey);
}

} // namespace VXCore
