#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A value as the SDKs take it: text, an integer, a floating-point number or a boolean.
using SdkValue = std::variant<std::string, int64_t, double, bool>;
/// Values by name, in the order that they were given.
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

} // namespace platform
