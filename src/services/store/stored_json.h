#pragma once

#include <string>

#include "core/json/value.h"

// JSON that the store keeps directly in the preferences.
namespace VXMarket {

/// The table under `key`, if it has the member `required`. Anything else there is logged and moved to another key,
/// so that it is not overwritten, and reads as an empty table.
json::Table LoadStoredJson(const std::string& key, std::string_view required);

/// True once it is on disk.
bool SaveStoredJson(const std::string& key, const json::Table& table);

} // namespace VXMarket
