#pragma once

#include "core/localisation/localisation_manager.h"

namespace engine::ui {
class Text;
}

namespace VXLocalisation {

/// Every text that a player reads, by dotted key. A missing one reads "-KEY NOT FOUND-".
class TextManager {
public:
    /// Chooses the device's language; the core accessor must exist.
    void Initialise();

    std::string Get(std::string_view key) const { return m_localisationManager.GetString(key); }
    /// For names at the top of the file only.
    bool Contains(std::string_view key) const { return m_localisationManager.ContainsKey(key); }

    // Lists of texts
    std::string Get(std::string_view key, int index) const { return m_localisationManager.GetArrayEntry(key, index); }
    int Count(std::string_view key) const { return m_localisationManager.GetArrayCount(key); }
    std::string GetRandom(std::string_view key) const { return m_localisationManager.GetArrayRandomEntry(key); }
    std::vector<std::string> GetAll(std::string_view key) const { return m_localisationManager.GetArray(key); }

private:
    LocalisationManager m_localisationManager;
};

/// Sets the opacity, at most 1, and keeps the colour.
void SetTextAlpha(engine::ui::Text& text, float alpha);

} // namespace VXLocalisation
