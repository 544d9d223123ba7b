#pragma once

#include "core/localisation/localised_language.h"

namespace VXLocalisation {

/// Loads language files and answers from the chosen one.
class LocalisationManager {
public:
    static constexpr const char* FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr const char* DEFAULT_LANGUAGE_ID = "en";
    static constexpr const char* BASEFILENAME = "Localisation_";
    static constexpr const char* FILEFOLDER = "Configs/Localisation";

    void Initialize() { m_currentLanguageID = DEFAULT_LANGUAGE_ID; }
    /// Takes that language, else its base ("pt" for "pt_PT"), else English.
    void SetLanguage(const std::string& languageID);
    void SetCurrentLanguage(const std::string& languageID) { SetLanguage(languageID); }
    /// True when the file added a language or replaced an older version of it.
    bool ReadLanguageFile(const std::string& languageID);
    bool DoLanguageExist(const std::string& languageID) const { return m_languages.contains(languageID); }
    /// 0 when no language is current.
    int GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }

    std::string GetString(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    std::vector<std::string> GetArray(std::string_view key) const;
    int GetArrayCount(std::string_view key) const { return static_cast<int>(GetArray(key).size()); }
    std::string GetArrayEntry(std::string_view key, int index) const;
    std::string GetArrayRandomEntry(std::string_view key) const;

    /// For tools: writes a language file below the working directory.
    static bool SaveLanguageToFile(std::string_view language, const std::string& languageID);

private:
    bool TryLanguage(const std::string& languageID);

    std::string m_currentLanguageID = DEFAULT_LANGUAGE_ID;
    std::map<std::string, LocalisedLanguage> m_languages;
    const LocalisedLanguage* m_currentLanguage = nullptr;
};

} // namespace VXLocalisation
