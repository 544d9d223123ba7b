#pragma once

#include <string>

namespace VXLocalisation {
class TextManager;
}

namespace VXCore {

struct LocalisationAccess {
    /// The text of a dotted key in the current language, or "-KEY NOT FOUND-".
    std::string GetLocalisedString(const std::string& key) const;

    VXLocalisation::TextManager* m_textManager = nullptr;
};

} // namespace VXCore
