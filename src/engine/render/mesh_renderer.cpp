/*
 * Submits a mesh at its owner's pose, with a shadow caster if the material is opaque. A texture is
 * baked into the vertex colours of a fresh copy at each submission, so the shared mesh keeps its
 * own.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

MeshPtr Textured(const Mesh& plain, const Bitmap& texture, Vec2 offset) {
    auto mesh = std::make_shared<Mesh>(plain);
    const glm::ivec2 size(texture.m_width, texture.m_height);
    for (Mesh::Vertex& vertex : mesh->m_vertices) {
        const Vec2 uv = glm::fract(Vec2(vertex.m_position.x, vertex.m_position.z) + offset);
        // For a tiny negative coordinate `fract` can round up to 1, which would index past the
        // last texel; the remainder wraps it to 0.
        const glm::ivec2 at = glm::ivec2(uv * Vec2(size)) % size;
        const uint8_t* pixel = &texture.m_pixels[static_cast<size_t>(at.y * size.x + at.x) * 4];
        vertex.m_colour *= Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
    return mesh;
}

} // namespace

void MeshRenderer::Submit(DrawList& list) const {
    if (!m_mesh || (m_drawDistance > 0 && !list.IsWithin(Owner().Position(), m_drawDistance))) return;
    const Bitmap* texture = m_material.m_texture.get();
    list.AddMesh(texture ? Textured(*m_mesh, *texture, m_material.m_textureOffset) : m_mesh, Owner().Global(),
                 m_material);
    if (m_castsShadow && m_material.m_colour.a >= 1) {
        list.AddCaster(m_shadowMesh ? m_shadowMesh : m_mesh, Owner().Global());
    }
}

} // namespace engine
