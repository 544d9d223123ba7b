/*
 * Starts the texts in the device's language, or the default one when the device reports none, and
 * caps a text's opacity.
 */
#include "core/localisation/text_manager.h"

#include "core/facade/keystone.h"
#include "engine/ui/text.h"

namespace VXLocalisation {

void TextManager::Initialise() {
    const auto code = VXCore::Keystone::Instance().Core().DeviceGetLanguageCode();
    m_localisationManager.SetLanguage(code.value_or(LocalisationManager::DEFAULT_LANGUAGE_ID));
}

void SetTextAlpha(engine::ui::Text& text, float alpha) {
    text.m_colour.a = std::min(alpha, 1.0f);
}

} // namespace VXLocalisation
