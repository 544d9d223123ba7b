#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void MeshRenderer::Submit(DrawList& list) const {
    if (!m_mesh || (m_drawDistance > 0 && !list.IsWithin(Owner().Position(), m_drawDistance))) return;
    list.AddMesh(m_mesh, Owner().Global(), m_material);
    if (m_castsShadow && m_material.m_colour.a >= 1) {
        list.AddCaster(m_shadowMesh ? m_shadowMesh : m_mesh, Owner().Global());
    }
}

} // namespace engine
