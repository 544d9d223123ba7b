#pragma once

#include <glm/glm.hpp>

namespace platform {

/// One thing that the player or the system did to the window.
struct InputEvent {
    enum class Type { POINTER_DOWN, POINTER_MOVE, POINTER_UP, BACK, PAUSE, RESUME, LOW_MEMORY, QUIT };

    Type m_type;
    /// For pointer events: pixels from the window's top left.
    glm::vec2 m_position;
};

} // namespace platform
