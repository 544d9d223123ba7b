#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Colour colour = Colour(1)) : m_mesh(std::move(mesh)), m_material{colour} {}

    void Submit(DrawList& list) const override;

    MeshPtr m_mesh;
    Material m_material;
    bool m_castsShadow = true;
    /// It is left out when its object is farther than this from the camera; 0 for no limit.
    float m_drawDistance = 0;
    /// A simpler mesh that casts the shadow in place of `m_mesh`.
    MeshPtr m_shadowMesh;
};

} // namespace engine
