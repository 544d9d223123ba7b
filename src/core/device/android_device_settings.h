/*
 * Overrides the fixed answers of DeviceSettings with ones from the Android plug-in. Questions that
 * it doesn't override keep the base's answers.
 */
#pragma once

#include "core/device/device_settings.h"

namespace VXCore {

/// Asks the device plug-in.
class AndroidDeviceSettings : public DeviceSettings {
public:
    // CHINESE and TRADITIONAL are searched for inside the plug-in's code; the two below are the
    // results, already with the underscore.
    static constexpr auto CHINESE = "zh";
    static constexpr auto TRADITIONAL = "Hant";
    static constexpr auto TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr auto SIMPLIFIED_CHINESE = "zh_Hans";

    std::vector<InstalledKeyboard> GetKeyboards() override;
    std::string GetLanguageCode() const override;
    void RequestProductLocale(const std::string& productID) const override;
    void RequestStoragePermision(const std::string& title, const std::string& body,
                                 const std::string& okay) const override;
    bool HasStoragePermission() const override;
    std::string GetRegion() const override;

private:
    /// Read once.
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

} // namespace VXCore
