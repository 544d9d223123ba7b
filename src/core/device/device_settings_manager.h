#pragma once

#include "core/device/android_device_settings.h"
#include "engine/scene/component.h"

namespace VXCore {

/// Holds the platform's device settings for the whole run.
class DeviceSettingsManager : public engine::Component {
public:
    DeviceSettings& Settings() { return m_settings; }

    /// For the platform to call.
    void OnProductLocaleFetched(const std::string& countryCode) {
        DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
    }

private:
    AndroidDeviceSettings m_settings;
};

} // namespace VXCore
