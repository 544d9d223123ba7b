#include "settings/missing_sections.h"

#include <algorithm>
#include <span>

#include "platform/log.h"

namespace VXGameSettings {
namespace {

/// Leaving one of these out means something: no cap, a feature off, or the general variant.
constexpr std::string_view OPTIONAL_SECTIONS[] = {
    "levelCapSettings",
    "prizeBoxSettings",
    "extraUnitsSettings",
    "maxOfflineEarnings",
    "adSettingsAndroid",
    "adsPlacementProviders",
    "forceConnectionSettingsAndroid",
};
/// The arrays that the game cannot run without. Any other may well be empty.
constexpr std::string_view REQUIRED_ARRAYS[] = {"playerLevels", "worldFormations", "cosmeticOrder"};

bool IsAmong(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool IsMissing(std::string_view key, const json::Value& value, const json::Value& fallback) {
    if (IsAmong(key, REQUIRED_ARRAYS)) return value.ListOrEmpty().empty() && !fallback.ListOrEmpty().empty();
    return value.IsNull() && !fallback.IsNull() && !IsAmong(key, OPTIONAL_SECTIONS);
}

/// Both tables are saved fields, in which only an absent record is null. True when something was filled in.
bool FillIn(json::Table& fields, const json::Table& builtIn) {
    bool filled = false;
    for (const auto& [key, fallback] : builtIn) {
        json::Value& value = fields[key];
        if (auto* section = value.As<json::Table>()) {
            filled |= FillIn(*section, fallback.TableOrEmpty());
        } else if (IsMissing(key, value, fallback)) {
            platform::LogWarning("The remote settings lack \"{}\"; the built-in section stands in", key);
            value = fallback;
            filled = true;
        }
    }
    return filled;
}

} // namespace

std::shared_ptr<GameSettings> WithMissingSections(const std::shared_ptr<GameSettings>& received,
                                                  GameSettings& builtIn) {
    json::Table fields = received->SaveFields();
    if (!FillIn(fields, builtIn.SaveFields())) return received;
    auto completed = std::make_shared<GameSettings>();
    completed->RestoreFields(fields);
    return completed;
}

} // namespace VXGameSettings
