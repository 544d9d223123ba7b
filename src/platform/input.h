#pragma once

#include <glm/glm.hpp>

namespace platform {

/// One thing that the player or the system did to the window.
struct InputEvent {
    enum class Type { POINTER_DOWN, POINTER_MOVE, POINTER_UP, BACK, KEY_DOWN, KEY_UP, PAUSE, RESUME, LOW_MEMORY, QUIT };

    Type m_type;
    /// For pointer events: pixels from the window's top left.
    glm::vec2 m_position;
    /// For key events: 1 for F1, up to 12. No other key is reported.
    int m_functionKey = 0;
};

} // namespace platform
