#pragma once

#include "core/json/text.h"

namespace VXCore {

/// The JSON of saves, language files and stored analytics.
struct JsonSerializer {
    /// Null when the text cannot be read; but a lone broken string gives "" and a lone broken number 0.
    static json::Value JsonDecode(std::string_view text, bool& success);
    static json::Value JsonDecode(std::string_view text);
    /// Nothing when some part of `value` cannot be written.
    static std::optional<std::string> JsonEncode(const json::Value& value) { return json::Write(value); }
};

} // namespace VXCore
