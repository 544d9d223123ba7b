#pragma once

#include <cstdint>
#include <string>

#include "core/utils/text_format.h"
#include "platform/platform.h"

/// 64-bit and boolean values in the plain preferences store.
struct PreferencesExtension {
    /// 0 for a stored text that is not a whole number.
    static int64_t GetLong(const std::string& key, int64_t defaultValue) {
        const std::string text = platform::Prefs().GetString(key);
        if (text.empty()) return defaultValue;
        return VXCore::ParseInteger<int64_t>(text).value_or(0);
    }
    static void SetLong(const std::string& key, int64_t value) {
        platform::Prefs().SetString(key, std::to_string(value));
    }
    static bool GetBool(const std::string& key, bool defaultValue) {
        return platform::Prefs().GetInt(key, defaultValue) == 1;
    }
    static void SetBool(const std::string& key, bool value) { platform::Prefs().SetInt(key, value); }
};
