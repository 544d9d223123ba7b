/*
 * Turns the JSON of one language file into flat maps from dotted path to text or list of texts.
 * ParseJsonData checks the three required members, then ParseRecursive walks the text table and
 * fills the maps that the look-ups read.
 */
#include "core/localisation/localised_language.h"

#include <algorithm>

#include "core/json/json_serializer.h"
#include "platform/log.h"

namespace VXLocalisation {

std::optional<LocalisedLanguage> LocalisedLanguage::ParseJsonData(std::string_view json) {
    const json::Value file = VXCore::JsonSerializer::JsonDecode(json);
    // These pointers look into the decoded value, which must outlive them. The types must match
    // exactly, so a version given as text is refused.
    const auto* text = file.At("text").As<json::Table>();
    const auto* version = file.At("version").As<int32_t>();
    const auto* locale = file.At("locale").As<std::string>();
    if (!text || !version || !locale) {
        platform::LogWarning("The text file is not in JSON format, {}",
                             file.IsNull() ? "it cannot be read" : "it needs a locale, a version and a text table");
        return std::nullopt;
    }

    LocalisedLanguage language;
    language.m_version = *version;
    language.m_id = *locale;
    language.ParseRecursive(*text, "");
    return language;
}

void LocalisedLanguage::ParseRecursive(const json::Table& table, const std::string& path) {
    for (const auto& [name, value] : table) {
        // A text "play" in the table "menu" gets the key "menu.play". At the top, a text "play"
        // keeps its bare name, while a list "tips" is stored as ".tips".
        const std::string dotted = fmt::format("{}.{}", path, name), key = path.empty() ? name : dotted;
        if (const auto* text = value.As<std::string>()) {
            m_strings[key] = *text;
        } else if (const auto* nested = value.As<json::Table>()) {
            ParseRecursive(*nested, key);
        } else {
            // Creates the entry first, so a list without texts still exists as an empty one.
            if (value.Is<json::List>()) m_arrays[dotted] = {};
            for (const json::Value& entry : value.ListOrEmpty()) {
                // Entries that are not text are left out, so later ones move up an index.
                if (entry.Is<std::string>()) m_arrays[dotted].push_back(entry.TextOrEmpty());
            }
            // Skips the step below: lists and other values do not count as top-level names.
            continue;
        }
        if (path.empty()) m_topLevelNames.push_back(name);
    }
}

std::optional<std::string> LocalisedLanguage::GetString(std::string_view key) const {
    const auto found = m_strings.find(key);
    return found == m_strings.end() ? std::nullopt : std::optional(found->second);
}

bool LocalisedLanguage::HasTopLevelName(std::string_view name) const {
    return std::ranges::find(m_topLevelNames, name) != m_topLevelNames.end();
}

} // namespace VXLocalisation
