#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"

struct SDL_Window;

namespace platform {

/// A resizable window with a current OpenGL ES 3.0 context.
class Window {
public:
    enum class Kind {
        VISIBLE,
        /// Needs no display; for screenshots and benchmarks.
        OFFSCREEN
    };

    /// A visible window shrinks to fit a smaller display. Throws SetupError when there is no display or context.
    Window(glm::ivec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    glm::ivec2 Size() const;
    /// What has happened since the last call. With `wait` it first sleeps a while, unless something does.
    std::vector<InputEvent> TakeInput(bool wait = false);
    /// True once after the window's picture was lost or resized.
    bool TakeExposed() { return std::exchange(m_exposed, false); }
    /// Shows what was drawn.
    void Present();

    /// Hands a web or mail link to the desktop.
    static bool OpenUrl(const std::string& url);

private:
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_exposed = false;
};

} // namespace platform
