/*
 * Raises the press event on a click and moves the face while held.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnClick() {
    if (m_interactable) m_pressed.Raise();
}

void Button::Sink(bool down) {
    if (m_face) m_face->SetLocalPosition({0, down ? -m_sinkDepth : 0, 0});
}

} // namespace engine::ui
