#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace VXCore {

/// Answers questions about the device. This base gives fixed answers, for a platform that cannot be asked.
class DeviceSettings {
public:
    struct InstalledKeyboard {
        /// Such as "en-GB".
        std::string languageID;
        /// The language's own name.
        std::string languageDisplayName;

        bool operator==(const InstalledKeyboard&) const = default;
    };

    static inline engine::Event<const std::string&> RecievedCountryCode;
    static inline engine::Event<const std::string&> RecievedCountryCodeNetwork;

    static void SendRecievedCountryCodeEvent(const std::string& code) { RecievedCountryCode.Raise(code); }
    static void SendRecievedCountryCodeNetworkEvent(const std::string& code) { RecievedCountryCodeNetwork.Raise(code); }

    virtual ~DeviceSettings() = default;

    virtual std::vector<InstalledKeyboard> GetKeyboards() { return {{"en_GB", "English"}}; }
    /// Such as "fr" or "pt_BR".
    virtual std::string GetLanguageCode() const { return "en_GB"; }
    /// The answer comes as `RecievedCountryCode`.
    virtual void RequestProductLocale(const std::string& /*productID*/) const { SendRecievedCountryCodeEvent("GB"); }
    virtual void RequestCountryCodeFromNetwork() const {}
    virtual void RequestStoragePermision(const std::string& /*title*/, const std::string& /*body*/,
                                         const std::string& /*okay*/) const {}
    virtual bool HasStoragePermission() const { return false; }
    virtual float OSVersionNumberAsFloat() const { return 0; }
    virtual std::string ShortOSVersionNumber() const { return {}; }
    /// A country code.
    virtual std::string GetRegion() const { return {}; }
};

} // namespace VXCore
