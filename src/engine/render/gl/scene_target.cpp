/*
 * Gives the scene a framebuffer to draw into and turns the result into a texture. A frame calls
 * Bind, draws, then calls Resolve; without multisampling the scene goes straight into the texture
 * and Resolve only binds it.
 */
#include "engine/render/gl/scene_target.h"

namespace engine::gl {

SceneTarget::SceneTarget(glm::ivec2 size, int samples) : m_size(size), m_samples(samples) {
    BindSmooth(m_picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_picture, 0);

    Bind();
    // Without samples the picture attached above is the colour buffer already. Bind has just
    // chosen the framebuffer that these buffers attach to.
    if (samples > 0) AttachBuffer(m_colour, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    AttachBuffer(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

void SceneTarget::AttachBuffer(const Renderbuffer& buffer, GLenum attachment, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A sample count of 0 gives ordinary storage, so the depth buffer needs no second path.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, format, m_size.x, m_size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_samples > 0 ? m_multisampled : m_resolved);
    glViewport(0, 0, m_size.x, m_size.y);
}

void SceneTarget::Resolve() const {
    if (m_samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved);
        glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved);
    glBindTexture(GL_TEXTURE_2D, m_picture);
}

} // namespace engine::gl
