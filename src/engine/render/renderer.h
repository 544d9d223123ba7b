#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/overlay.h"

namespace engine {

/// What one frame took, shadows and overlay included.
struct RenderStats {
    /// Records one draw call.
    void Count(int triangles) {
        ++m_drawCalls;
        m_triangles += triangles;
    }

    int m_drawCalls = 0;
    int m_triangles = 0;
};

/// Draws the world with OpenGL ES 3.0. Make it once a context is current, and destroy it before the context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws what the main camera sees (with no camera, the sky) and then the overlay, to the default
    /// framebuffer at the size of the world's screen.
    void Draw(const Overlay& overlay);
    /// The frame last drawn. Call it before presenting.
    Bitmap ReadPixels() const;
    /// Waits until the frame has really been drawn; for timing.
    void Finish() const;
    /// Of the frame last drawn.
    RenderStats Stats() const;

private:
    struct Passes;
    std::unique_ptr<Passes> m_passes;
};

} // namespace engine
