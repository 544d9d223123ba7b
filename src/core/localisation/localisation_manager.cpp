/*
 * Keeps the loaded languages in a map by id and answers look-ups from the one that
 * m_currentLanguage points to. SetLanguage reads the files it needs and then sets that pointer;
 * until it has found a language, texts read as the fallback and lists as empty.
 */
#include "core/localisation/localisation_manager.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace VXLocalisation {
namespace {

std::string LanguagePath(const std::string& languageID) {
    return fmt::format("{}/{}{}", LocalisationManager::FILEFOLDER, LocalisationManager::BASEFILENAME, languageID);
}

/// The id comes from the device and becomes part of a path.
bool IsPlainName(const std::string& languageID) {
    return languageID.find_first_of("/\\.") == std::string::npos;
}

} // namespace

// For "pt_PT" this tries "pt_PT", then "pt", then the default. An id such as "_PT" has no base and
// goes straight to the default.
void LocalisationManager::SetLanguage(const std::string& languageID) {
    const size_t underscore = languageID.find('_');
    const bool hasBase = underscore != std::string::npos && underscore > 0;
    if (!TryLanguage(languageID) && !(hasBase && TryLanguage(languageID.substr(0, underscore)))) {
        m_currentLanguageID = DEFAULT_LANGUAGE_ID;
        if (!DoLanguageExist(DEFAULT_LANGUAGE_ID)) ReadLanguageFile(DEFAULT_LANGUAGE_ID);
    }
    const auto found = m_languages.find(m_currentLanguageID);
    // The pointer stays valid because map nodes do not move, and a newer version is assigned into
    // the same node. When even the default is missing, the pointer keeps its former value.
    if (found != m_languages.end()) m_currentLanguage = &found->second;
}

bool LocalisationManager::TryLanguage(const std::string& languageID) {
    // The result is ignored on purpose: it is also false when this version is loaded already. What
    // counts is whether the id is in the map.
    ReadLanguageFile(languageID);
    if (!DoLanguageExist(languageID)) return false;
    m_currentLanguageID = languageID;
    return true;
}

bool LocalisationManager::ReadLanguageFile(const std::string& languageID) {
    const auto text =
        IsPlainName(languageID) ? platform::Get().m_resources.Read(LanguagePath(languageID)) : std::nullopt;
    auto language = text ? LocalisedLanguage::ParseJsonData(*text) : std::nullopt;
    if (!language) return false;
    // The id is the locale named inside the file, which may differ from the one in the file name.
    // It is copied because the language is moved from below.
    const std::string id = language->ID();
    // An equal version does not replace the loaded one.
    if (DoLanguageExist(id) && m_languages.at(id).Version() >= language->Version()) return false;
    m_languages.insert_or_assign(id, std::move(*language));
    return true;
}

std::string LocalisationManager::GetString(std::string_view key) const {
    return (m_currentLanguage ? m_currentLanguage->GetString(key) : std::nullopt).value_or(FALLBACK_TEXT);
}

bool LocalisationManager::ContainsKey(std::string_view key) const {
    return m_currentLanguage && m_currentLanguage->HasTopLevelName(key);
}

std::vector<std::string> LocalisationManager::GetArray(std::string_view key) const {
    if (!m_currentLanguage) return {};
    const auto found = m_currentLanguage->Arrays().find(key);
    return found == m_currentLanguage->Arrays().end() ? std::vector<std::string>() : found->second;
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, int index) const {
    const auto texts = GetArray(key);
    return index >= 0 && index < std::ssize(texts) ? texts[index] : FALLBACK_TEXT;
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const {
    // GetArrayEntry checks the drawn index, so a missing or empty list gives the fallback text.
    return GetArrayEntry(key, platform::Rng().Range(0, GetArrayCount(key)));
}

bool LocalisationManager::SaveLanguageToFile(std::string_view language, const std::string& languageID) {
    return IsPlainName(languageID) && platform::ReplaceFile(LanguagePath(languageID), language);
}

} // namespace VXLocalisation
