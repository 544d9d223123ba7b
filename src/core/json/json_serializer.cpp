/*
 * Decodes through the shared reader and, when that fails, picks a fallback by the first non-blank
 * character alone: `-x` gives 0 and `[1` gives null, while `success` is false.
 */
#include "core/json/json_serializer.h"

namespace VXCore {

json::Value JsonSerializer::JsonDecode(std::string_view text, bool& success) {
    auto value = json::Read(text);
    success = value.has_value();
    if (success) return std::move(*value);

    const size_t start = text.find_first_not_of(" \t\n\r");
    const char first = start == std::string_view::npos ? '\0' : text[start];
    if (first == '"') return "";
    if (first == '-' || (first >= '0' && first <= '9')) return 0;
    return nullptr;
}

json::Value JsonSerializer::JsonDecode(std::string_view text) {
    bool success = false;
    return JsonDecode(text, success);
}

} // namespace VXCore
