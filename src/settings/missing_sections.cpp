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

bool IsMissing(std::string_view key, const json::Value& value, const json::Value& sent, const json::Value& fallback,
               bool topLevel) {
    if (IsAmong(key, REQUIRED_ARRAYS)) return value.ListOrEmpty().empty() && !fallback.ListOrEmpty().empty();
    // Within a section that was sent, a list left out is an empty one.
    const bool isSection = fallback.Is<json::Table>() || (topLevel && fallback.Is<json::List>());
    return isSection && sent.IsNull() && !IsAmong(key, OPTIONAL_SECTIONS);
}

/// `fields` and `builtIn` are saved fields; `sent` is what the back end sent of them. True when something was filled.
bool FillIn(json::Table& fields, const json::Table& builtIn, const json::Table& sent, bool topLevel) {
    bool filled = false;
    for (const auto& [key, fallback] : builtIn) {
        json::Value& value = fields[key];
        const json::Value& sentValue = sent.At(key);
        if (IsMissing(key, value, sentValue, fallback, topLevel)) {
            platform::LogWarning("The remote settings lack \"{}\"; the built-in section stands in", key);
            value = fallback;
            filled = true;
        } else if (auto* section = value.As<json::Table>()) {
            filled |= FillIn(*section, fallback.TableOrEmpty(), sentValue.TableOrEmpty(), false);
        }
    }
    return filled;
}

} // namespace

std::shared_ptr<GameSettings> WithMissingSections(const std::shared_ptr<GameSettings>& received,
                                                  GameSettings& builtIn) {
    json::Table fields = received->SaveFields();
    // A record that the document makes for itself is there whether it was sent or not, so only the answer can tell.
    // A document from an older cache file has none, and is judged by its fields alone.
    const json::Table sent = received->ResponseData() ? *received->ResponseData() : fields;
    if (!FillIn(fields, builtIn.SaveFields(), sent, true)) return received;
    auto completed = std::make_shared<GameSettings>();
    completed->RestoreFields(fields);
    return completed;
}

} // namespace VXGameSettings
