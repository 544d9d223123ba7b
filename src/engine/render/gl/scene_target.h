#pragma once

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// The colour and depth buffers that the scene is drawn into.
class SceneTarget {
public:
    /// With more than 0 `samples` each pixel has that many.
    SceneTarget(glm::ivec2 size, int samples);

    bool Matches(glm::ivec2 size, int samples) const { return size == m_size && samples == m_samples; }
    void Bind() const;
    /// Averages the samples, then binds the picture for reading, as a framebuffer and as a texture.
    void Resolve() const;

private:
    void AttachBuffer(const Renderbuffer& buffer, GLenum attachment, GLenum format) const;

    glm::ivec2 m_size;
    int m_samples;
    Texture m_picture;
    Framebuffer m_resolved;
    Framebuffer m_multisampled;
    Renderbuffer m_colour;
    Renderbuffer m_depth;
};

} // namespace engine::gl
