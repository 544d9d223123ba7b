/*
 * Draws batches of instanced meshes in two steps: DrawShadowMap renders the casters' depth as seen
 * from the sun, and DrawLit shades the batches it is given and looks that depth up. With a shadow
 * range above 0, DrawShadowMap must run first, since it leaves the sun's matrix and the texel size
 * in members that DrawLit reads. Both end in the private Draw, which packs all instances into one
 * buffer and lets Bind upload a mesh the first time it is met.
 */
#include "engine/render/gl/mesh_pass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

constexpr int SHADOW_MAP_SIZE = 2048;
/// The map covers a ball whose radius moves in steps of this many metres, so that shadows rarely shimmer.
constexpr float RADIUS_STEP = 6;
/// How far outside the ball a caster may stand towards the sun.
constexpr float CASTER_REACH = 40;
/// The last share of the shadow range, over which shadows fade out.
constexpr float SHADOW_FADE = 0.2f;
/// Surfaces look up their shadow this many texels above themselves, or they would shade themselves.
constexpr float NORMAL_OFFSET = 1.2f;

/// The slope and offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) {
    // Used as x * slope + offset. From 8 to 10 gives (0.5, -4), so 8 becomes 0, 9 becomes 0.5 and
    // 10 becomes 1. The floor on the divisor covers equal ends.
    return Vec2(1, -from) / std::max(to - from, 1e-3f);
}

std::string MeshVertex(const char* body) {
    return std::string(MESH_INPUTS) + body;
}

} // namespace

MeshPass::MeshPass(RenderStats& stats)
    : m_stats(stats),
      m_caster(MeshVertex(CASTER_VERTEX), CASTER_FRAGMENT),
      m_lit(MeshVertex(LIT_VERTEX), LIT_FRAGMENT),
      m_litWithShadows(MeshVertex(LIT_VERTEX), std::string("#define SHADOWS\n") + LIT_FRAGMENT) {
    BindSmooth(m_shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
    // Makes a lookup return the result of a depth comparison, which the shader's sampler2DShadow
    // needs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
}

void MeshPass::DrawShadowMap(const DrawList& list, const Camera& camera, const Environment& environment) {
    // Comes before the early return, so that buffers of dead meshes are freed in frames without
    // shadows too.
    m_meshes.DropDead();
    const float range = list.ShadowRange();
    if (range == 0) return;

    // The smallest ball around the view as far as the range, moved in whole texels.
    const Vec2 tangents = camera.HalfTangents();
    // The ball's centre lies on the view axis, equally far from the camera and the far corners,
    // but never beyond the range. With a range of 40 and squared tangents adding up to 0.6 it is
    // 40 * 0.8 = 32 ahead, and the radius of 32 rounds up to 36.
    const float ahead = range * std::min((1 + glm::dot(tangents, tangents)) / 2, 1.0f);
    const float radius = std::ceil(std::max(ahead, range * glm::length(tangents)) / RADIUS_STEP) * RADIUS_STEP;
    m_texel = 2 * radius / SHADOW_MAP_SIZE;
    const Quat toSun = glm::conjugate(LookRotation(environment.m_sunDirection));
    // Rounding happens in the sun's own axes, so a moving camera shifts the map by whole texels
    // and still objects keep falling on the same ones.
    const Vec3 centre = glm::round(toSun * camera.ViewportToWorld({0.5f, 0.5f, ahead}) / m_texel) * m_texel;
    const Vec3 low = centre - radius, high = centre + radius;
    m_sunView = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - CASTER_REACH, high.z) * glm::mat4_cast(toSun);

    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowTarget);
    glViewport(0, 0, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, further on steep slopes, as a second guard
    // against surfaces shading themselves.
    glPolygonOffset(1.5f, 4);
    m_caster.Use();
    m_caster.Set("u_viewProjection", m_sunView);
    Draw(list.Casters());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawLit(const std::vector<DrawList::Batch>& batches, const DrawList& list, const Camera& camera,
                       const Environment& environment) {
    const float range = list.ShadowRange();
    // At a range of 0 DrawShadowMap returns early and the map, matrix and texel size are stale, so
    // this picks the program that never reads the map.
    const Program& program = range > 0 ? m_litWithShadows : m_lit;
    program.Use();
    program.Set("u_viewProjection", camera.ViewProjection());
    // Takes clip space, -1 to 1, to texture space, 0 to 1, on all three axes.
    program.Set("u_toShadowMap", Transform{Vec3(0.5f), NO_ROTATION, Vec3(0.5f)}.Matrix() * m_sunView);
    program.Set("u_normalOffset", m_texel * NORMAL_OFFSET);
    // With a range of 40 the fade runs from 32 to 40.
    program.Set("u_shadowFade", Ramp(range * (1 - SHADOW_FADE), range));
    program.Set("u_toSun", -environment.m_sunDirection);
    program.Set("u_sunColour", Vec3(environment.m_sunColour));
    program.Set("u_ambientAbove", Vec3(environment.m_ambientAbove));
    program.Set("u_ambientBelow", Vec3(environment.m_ambientBelow));
    program.Set("u_bounceColour", Vec3(environment.m_bounceColour));
    program.Set("u_fog", Ramp(environment.m_fogStart + list.Setback(), environment.m_fogEnd + list.Setback()));
    program.Set("u_fogColour", Vec3(environment.m_horizonColour));
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    Draw(batches);
}

void MeshPass::Bind(const MeshPtr& mesh) {
    MeshBuffers& buffers = m_meshes.For(mesh);
    glBindVertexArray(buffers.m_layout);
    // The vertex array remembers the index buffer and the attributes set below, so one pass
    // through here is enough. A mesh changed after its first draw is not uploaded again.
    if (std::exchange(buffers.m_filled, true)) return;
    using Vertex = Mesh::Vertex;
    Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.m_indices, mesh->m_indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, buffers.m_vertices, mesh->m_vertices, GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, m_position));
    FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, m_normal));
    // Four floats from a three-float member: the fourth is m_tint, which must stay right behind
    // m_colour.
    FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, m_colour));
}

void MeshPass::Draw(const std::vector<DrawList::Batch>& batches) {
    using Instance = DrawList::Instance;
    std::vector<Instance> all;
    for (const auto& batch : batches) all.insert(all.end(), batch.m_instances.begin(), batch.m_instances.end());
    Upload(GL_ARRAY_BUFFER, m_instances, all, GL_STREAM_DRAW);

    size_t start = 0;
    for (const auto& batch : batches) {
        Bind(batch.m_mesh);
        // Bind may have left a mesh's vertex buffer bound, and the attributes below read from
        // whichever array buffer is bound when they are set.
        glBindBuffer(GL_ARRAY_BUFFER, m_instances);
        // The byte offset selects this batch's part of the shared buffer, so the instance
        // attributes are set anew for each batch. After a batch of 3 copies the next starts at 3 *
        // sizeof(Instance).
        FloatAttribute(3, 3, sizeof(Instance), start + offsetof(Instance, m_pose.m_position), true);
        FloatAttribute(4, 4, sizeof(Instance), start + offsetof(Instance, m_pose.m_rotation), true);
        FloatAttribute(5, 3, sizeof(Instance), start + offsetof(Instance, m_pose.m_scale), true);
        FloatAttribute(6, 4, sizeof(Instance), start + offsetof(Instance, m_colour), true);
        FloatAttribute(7, 1, sizeof(Instance), start + offsetof(Instance, m_unlit), true);
        const auto copies = static_cast<int>(batch.m_instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.m_mesh->m_indices.size()), GL_UNSIGNED_INT,
                                nullptr, copies);
        start += copies * sizeof(Instance);
        m_stats.Count(batch.m_mesh->TriangleCount() * copies);
    }
}

} // namespace engine::gl
