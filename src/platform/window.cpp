/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into InputEvents. The
 * constructor works in a fixed order: hints, SDL_Init, context attributes, window, context. When a
 * required step fails, it closes SDL again and throws SetupError. TakeInput then drains the queue,
 * lets EventType pick the events that matter, and scales pointer positions to the pixels that Size
 * reports.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/config.h"
#include "platform/log.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, all that its globals held is reported as leaked.
extern "C" int dlclose(void*) noexcept {
    // Zero is the success code, so the caller carries on as if the library were gone.
    return 0;
}

// SDL looks for a desktop bus, and the library keeps its error text when there is none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif

namespace platform {
namespace {

using Type = InputEvent::Type;

constexpr int PAUSED_POLL_MILLIS = 250;
constexpr auto NO_DISPLAY = "there is no display to open a window on; fraywork-drive runs the game without one";

// Keeps the aspect ratio. A 1080x1920 window on a 1920x1040 usable area scales by min(1.78, 0.54)
// * 0.94, about 0.509, and becomes 549x977. The size stays as it is when it already fits or SDL
// cannot tell the bounds.
glm::ivec2 FitDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h)) return size;
    constexpr float ROOM_FOR_FRAME = 0.94f;
    const glm::vec2 fit = glm::vec2(usable.w, usable.h) / glm::vec2(size);
    return glm::vec2(size) * std::min(fit.x, fit.y) * ROOM_FOR_FRAME;
}

std::optional<Type> WindowEventType(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return Type::PAUSE;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return Type::RESUME;
        default: return std::nullopt;
    }
}

// F5 gives 5; other keys give 0, which callers also read as "not a function key". Relies on SDL
// numbering F1 to F12 in a row.
int FunctionKey(SDL_Keycode key) {
    return key >= SDLK_F1 && key <= SDLK_F12 ? key - SDLK_F1 + 1 : 0;
}

// SDL reports the first finger as the mouse too, and turns SIGINT and SIGTERM into SDL_QUIT.
std::optional<Type> EventType(const SDL_Event& event) {
    const auto when = [](bool condition, Type type) { return condition ? std::optional(type) : std::nullopt; };
    const SDL_Keycode key = event.key.keysym.sym;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return when(event.button.button == SDL_BUTTON_LEFT, Type::POINTER_DOWN);
        case SDL_MOUSEBUTTONUP: return when(event.button.button == SDL_BUTTON_LEFT, Type::POINTER_UP);
        case SDL_MOUSEMOTION: return Type::POINTER_MOVE;
        case SDL_KEYUP: return when(FunctionKey(key), Type::KEY_UP);
        case SDL_KEYDOWN:
            // Function keys report their repeats while held. Escape and the back key do not, so
            // holding one goes back only once.
            if (FunctionKey(key)) return Type::KEY_DOWN;
            return when(!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK), Type::BACK);
        case SDL_WINDOWEVENT: return WindowEventType(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return Type::PAUSE;
        case SDL_APP_DIDENTERFOREGROUND: return Type::RESUME;
        case SDL_APP_LOWMEMORY: return Type::LOW_MEMORY;
        case SDL_QUIT: return Type::QUIT;
        default: return std::nullopt;
    }
}

} // namespace

Window::Window(glm::ivec2 size, Kind kind) {
    const bool visible = kind == Kind::VISIBLE;
    // Setting SDL_VIDEODRIVER is an explicit choice of driver, so it skips this check and the one
    // after SDL_Init.
    if (visible && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw SetupError(NO_DISPLAY);
    }
    const auto require = [&](bool done, const char* what) {
        if (done) return;
        // The message is built before Close, since shutting SDL down can replace its error text.
        // Close is called by hand because a constructor that throws never reaches the destructor.
        const SetupError error(fmt::format("cannot {}: {}", what, SDL_GetError()));
        Close();
        throw error;
    };

    if (!visible) {
        // The override priority beats an SDL_VIDEODRIVER in the environment, which a plain
        // SDL_SetHint would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window into focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "open the display");
    // When the display does not answer, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (visible && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        Close();
        throw SetupError(NO_DISPLAY);
    }

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The renderer draws the scene into buffers of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (visible) size = FitDisplay(size);
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow("Fraywork", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | flags);
    require(m_window, "open a window");
    m_context = SDL_GL_CreateContext(m_window);
    require(m_context, "create an OpenGL ES 3.0 context");
    if (visible) SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

// Also cleans up a half-built window, hence the null checks. The context goes before its window,
// and SDL itself last.
void Window::Close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}

std::vector<InputEvent> Window::TakeInput(bool wait) {
    // With a null event SDL leaves what woke it in the queue, for the loop below to take.
    if (wait) SDL_WaitEventTimeout(nullptr, PAUSED_POLL_MILLIS);
    glm::ivec2 points;
    SDL_GetWindowSize(m_window, &points.x, &points.y);
    // SDL gives the mouse in window points. On a display with 1600 pixels across 800 points, x =
    // 100 becomes 200.
    const glm::vec2 pixelsPerPoint = glm::vec2(Size()) / glm::vec2(glm::max(points, 1));

    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Noted before the filter, because EventType has no type for this event and the loop would
        // skip it.
        m_exposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        const auto type = EventType(event);
        if (!type) continue;
        const glm::vec2 point = event.type == SDL_MOUSEMOTION ? glm::vec2(event.motion.x, event.motion.y)
                                                              : glm::vec2(event.button.x, event.button.y);
        input.push_back({*type, point * pixelsPerPoint, FunctionKey(event.key.keysym.sym)});
    }
    return input;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

bool Window::OpenUrl(const std::string& url) {
    // Links come from the back end, and the desktop's opener would also run a local file.
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
                        url.starts_with("market://");
    if (isLink && SDL_OpenURL(url.c_str()) == 0) return true;
    // SDL is not asked about other kinds of address, so its error text would have nothing to do
    // with them.
    LogWarning("cannot open {}: {}", url, isLink ? SDL_GetError() : "not a web, store or mail link");
    return false;
}

} // namespace platform
