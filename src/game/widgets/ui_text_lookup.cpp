/*
 * Puts the localised text for a key on its object, and tells the delegate, if there is one.
 */
#include "game/widgets/ui_text_lookup.h"

#include "core/facade/vexlin.h"

void UITextLookup::OnCreate() {
    m_textObject = Owner().Get<engine::ui::Text>();
    LookupText();
}

void UITextLookup::SetText(std::string key) {
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText() {
    // Without a text object the key is not recorded as looked up, so one set before `OnCreate` is
    // still resolved there.
    if (!m_textObject || m_stringKey == m_prevStringKey) return;
    m_prevStringKey = m_stringKey;
    m_textObject->m_text = Vexlin::GetLocalisedText(m_stringKey);
    if (m_delegate) m_delegate->OnTextLocalised();
}
