#pragma once

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VXCore {

/// Replaces "{0}", "{1}" and so on; a doubled brace stands for one. The format comes from data, so a placeholder
/// with no value is logged and left as it is.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> values);

template <class... Values>
std::string FormatText(std::string_view format, const Values&... values) {
    const std::array<std::string, sizeof...(Values)> texts{fmt::format("{}", values)...};
    return FillPlaceholders(format, texts);
}

/// Nothing unless the whole text is a decimal integer that fits a T.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

} // namespace VXCore
