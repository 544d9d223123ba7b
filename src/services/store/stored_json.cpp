/*
 * Reads and writes JSON tables in the preferences, setting unusable text aside instead of losing
 * it.
 */
#include "services/store/stored_json.h"

#include "core/json/json_serializer.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXMarket {

json::Table LoadStoredJson(const std::string& key, std::string_view required) {
    platform::Preferences& preferences = platform::Prefs();
    if (!preferences.HasKey(key)) return {};
    const std::string text = preferences.GetString(key);
    const json::Value value = VXCore::JsonSerializer::JsonDecode(text);
    // One test catches both broken text and a table without the member, so whatever is saved for
    // this key must contain a non-null `required`.
    if (!value.At(required).IsNull()) return value.TableOrEmpty();

    // Earlier copies survive: after "damaged_x" comes "damaged_x_".
    std::string aside = "damaged_" + key;
    while (preferences.HasKey(aside)) aside += '_';
    // Copied before the original is deleted, so the text is never without a key.
    preferences.SetString(aside, text);
    preferences.DeleteKey(key);
    // The text itself may hold receipts.
    platform::LogWarning("the preference \"{}\" does not parse and was moved to \"{}\"", key, aside);
    return {};
}

bool SaveStoredJson(const std::string& key, const json::Table& table) {
    const auto text = VXCore::JsonSerializer::JsonEncode(table);
    // A table that cannot be encoded leaves the old text untouched.
    if (!text) return false;
    platform::Prefs().SetString(key, *text);
    return platform::Prefs().Flush();
}

} // namespace VXMarket
