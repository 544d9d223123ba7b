#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// Draws a list's meshes: first into the sun's shadow map, then lit.
class MeshPass {
public:
    explicit MeshPass(RenderStats& stats);

    /// Leaves the shadow map's framebuffer bound.
    void DrawShadowMap(const DrawList& list, const Camera& camera, const Environment& environment);
    void DrawLit(const std::vector<DrawList::Batch>& batches, const DrawList& list, const Camera& camera,
                 const Environment& environment);

private:
    struct MeshBuffers {
        VertexArray m_layout;
        Buffer m_vertices;
        Buffer m_indices;
        bool m_filled = false;
    };

    void Bind(const MeshPtr& mesh);
    void Draw(const std::vector<DrawList::Batch>& batches);

    RenderStats& m_stats;
    Program m_caster;
    Program m_lit;
    Program m_litWithShadows;
    Texture m_shadowMap;
    Framebuffer m_shadowTarget;
    Buffer m_instances;
    UploadCache<const Mesh, MeshBuffers> m_meshes;
    Mat4 m_sunView{1};
    /// The width of a shadow map texel, in metres.
    float m_texel = 0;
};

} // namespace engine::gl
