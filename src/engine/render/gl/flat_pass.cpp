/*
 * Draws unlit triangles: a scene's flat ones through a camera, and an overlay in screen pixels.
 * Both refill the same vertex buffer on each draw, read through a layout of their own. The shader
 * source is compiled twice, and the BITMAP variant serves overlay batches that carry a picture. A
 * bitmap's pixels are uploaded again only when its revision differs from the one last recorded for
 * its texture.
 */
#include "engine/render/gl/flat_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

/// Filtering straight alpha would darken every edge.
std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // The product is an int, so it does not wrap: 200 at an alpha of 128 becomes 100.
        for (size_t channel = i; channel < i + 3; ++channel) pixels[channel] = pixels[channel] * pixels[i + 3] / 255;
    }
    return pixels;
}

} // namespace

FlatPass::FlatPass(RenderStats& stats)
    : m_stats(stats),
      m_plain(FLAT_VERTEX, FLAT_FRAGMENT),
      m_textured(FLAT_VERTEX, std::string("#define BITMAP\n") + FLAT_FRAGMENT) {
    // A vertex array records, for each attribute, the buffer bound when that attribute is set, so
    // this binding has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindVertexArray(m_sceneLayout);
    FloatAttribute(0, 3, sizeof(DrawList::FlatVertex), offsetof(DrawList::FlatVertex, m_position));
    FloatAttribute(1, 4, sizeof(DrawList::FlatVertex), offsetof(DrawList::FlatVertex, m_colour));
    glBindVertexArray(m_overlayLayout);
    FloatAttribute(0, 2, sizeof(Overlay::Vertex), offsetof(Overlay::Vertex, m_position));
    FloatAttribute(1, 4, sizeof(Overlay::Vertex), offsetof(Overlay::Vertex, m_colour));
    FloatAttribute(2, 2, sizeof(Overlay::Vertex), offsetof(Overlay::Vertex, m_uv));
}

void FlatPass::Draw(const std::vector<DrawList::FlatVertex>& triangles, const Camera& camera) {
    if (triangles.empty()) return;
    m_plain.Use();
    m_plain.Set("u_viewProjection", camera.ViewProjection());
    glBindVertexArray(m_sceneLayout);
    Upload(GL_ARRAY_BUFFER, m_vertices, triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    m_stats.Count(static_cast<int>(triangles.size() / 3));
}

void FlatPass::Draw(const Overlay& overlay, Vec2 screenSize) {
    m_textures.DropDead();
    for (const Program* program : {&m_plain, &m_textured}) {
        program->Use();
        // Bottom and top are swapped to put the origin at the top left with y running down.
        // Uniforms belong to a program, so both need it, and m_plain may still hold a camera's
        // matrix.
        program->Set("u_viewProjection", glm::ortho(0.0f, screenSize.x, screenSize.y, 0.0f));
    }
    glBindVertexArray(m_overlayLayout);
    Upload(GL_ARRAY_BUFFER, m_vertices, overlay.m_vertices, GL_STREAM_DRAW);
    int first = 0;
    for (const Overlay::Batch& batch : overlay.m_batches) {
        (batch.m_bitmap ? m_textured : m_plain).Use();
        if (batch.m_bitmap) Bind(batch.m_bitmap);
        glDrawArrays(GL_TRIANGLES, first, batch.m_vertexCount);
        // Batches lie end to end in the vertices, in drawing order.
        first += batch.m_vertexCount;
        m_stats.Count(batch.m_vertexCount / 3);
    }
}

void FlatPass::Bind(const BitmapPtr& bitmap) {
    BitmapTexture& uploaded = m_textures.For(bitmap);
    glBindTexture(GL_TEXTURE_2D, uploaded.m_texture);
    // Stores the new revision while comparing the old one; when they match, the texture is already
    // bound and current.
    if (std::exchange(uploaded.m_revision, bitmap->m_revision) == bitmap->m_revision) return;
    BindSmooth(uploaded.m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->m_width, bitmap->m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(bitmap->m_pixels).data());
    // Smaller copies keep a shrunken picture smooth, but are not worth making for one that keeps changing.
    if (bitmap->m_revision > 0) return;
    glGenerateMipmap(GL_TEXTURE_2D);
    // This filter reads the smaller levels, so it is set only where they have been made; without
    // them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

} // namespace engine::gl
