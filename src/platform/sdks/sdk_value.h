#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A value as the SDKs take it: text, a 32- or 64-bit integer, a single- or double-precision number or a boolean,
/// each kept as the type that it was given.
using SdkValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;
/// Values by name, in the order that they were given.
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

} // namespace platform
