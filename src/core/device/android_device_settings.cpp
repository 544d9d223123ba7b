/*
 * Answers device questions through the Android plug-in and puts language tags into the forms the
 * rest of the code uses. Keyboards are read on the first call and served from m_keyboards after
 * that; the other answers are asked for afresh on each call.
 */
#include "core/device/android_device_settings.h"

#include <algorithm>

#include "platform/culture.h"
#include "platform/phone.h"

namespace VXCore {

namespace plugin = platform::phone::device_plugin;

std::vector<DeviceSettings::InstalledKeyboard> AndroidDeviceSettings::GetKeyboards() {
    if (m_keyboards) return *m_keyboards;
    // Filling the optional before the loop means that an empty result is kept too, and the plug-in
    // isn't asked again.
    m_keyboards.emplace();
    for (int i = 0, count = plugin::GetNumKeyboards(); i < count; ++i) {
        std::string tag = plugin::GetKeyboardLanguage(i);
        std::ranges::replace(tag, '_', '-');
        if (!tag.empty()) m_keyboards->push_back({tag, platform::NativeLanguageName(tag)});
    }
    return *m_keyboards;
}

std::string AndroidDeviceSettings::GetLanguageCode() const {
    std::string code = plugin::GetLanguageCode();
    if (code.find(CHINESE) != code.npos) {
        return code.find(TRADITIONAL) != code.npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    }
    // Only the first dash becomes an underscore, so the cut below falls at the second: "pt-BR"
    // gives "pt_BR", "sr-Latn-RS" gives "sr_Latn" and "fr" stays as it is.
    if (const size_t dash = code.find('-'); dash != code.npos) code[dash] = '_';
    return code.substr(0, code.find('-'));
}

void AndroidDeviceSettings::RequestProductLocale(const std::string& /*productID*/) const {
    SendRecievedCountryCodeEvent(plugin::GetCountry());
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay) const {
    plugin::RequestWriteExternalStoragePermission(title, body, okay);
}

bool AndroidDeviceSettings::HasStoragePermission() const {
    return plugin::CheckWriteExternalPermission();
}

std::string AndroidDeviceSettings::GetRegion() const {
    return plugin::GetCountry();
}

} // namespace VXCore
