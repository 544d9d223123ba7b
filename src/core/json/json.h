#pragma once

#include "core/json/text.h"

namespace VXServer {

/// The JSON of requests, answers and the cache.
struct JSON {
    /// Null when the text cannot be read.
    static json::Value JsonDecode(std::string_view text) { return json::Read(text).value_or(json::Value()); }
    /// Nothing when some part of `value` cannot be written.
    static std::optional<std::string> JsonEncode(const json::Value& value) { return json::Write(value); }
};

} // namespace VXServer
