#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.h"

/// The one reader and writer behind `VXCore::JsonSerializer` and `VXServer::JSON`. Safe on any thread.
namespace json {

/// Lists and tables nested deeper than this are neither read nor written.
constexpr int MAX_DEPTH = 128;

/// Reads the first value and ignores what follows. Commas are optional. A number with "." or an exponent is a
/// float; an integer is 32-bit when its magnitude fits and it has under 12 characters, else 64-bit.
std::optional<Value> Read(std::string_view text);

/// Writes ASCII with ", " between elements and numbers to 15 digits; requests are hashed in exactly this form.
/// Gives nothing for a value that holds NaN or an infinity.
std::optional<std::string> Write(const Value& value);

} // namespace json
