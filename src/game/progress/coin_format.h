#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr const char* GROUPED_BY_THOUSANDS = "#,##0";

/// A whole number, grouped by thousands as the device's language does when `pattern` holds a comma.
std::string FormatCoins(int64_t amount, std::string_view pattern = GROUPED_BY_THOUSANDS);
