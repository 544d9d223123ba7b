/*
 * Answers text look-ups through the text manager, or with the fallback text while there is none.
 */
#include "core/facade/localisation_access.h"

#include "core/localisation/text_manager.h"

namespace VXCore {

std::string LocalisationAccess::GetLocalisedString(const std::string& key) const {
    return m_textManager ? m_textManager->Get(key) : VXLocalisation::LocalisationManager::FALLBACK_TEXT;
}

} // namespace VXCore
