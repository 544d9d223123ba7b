#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"

namespace engine {

/// What one camera sees of the world's drawables, culled and grouped for drawing. It needs no GL context.
class DrawList {
public:
    struct Instance {
        Transform m_pose;
        Colour m_colour;
        float m_unlit;
    };

    /// Every copy of one mesh.
    struct Batch {
        MeshPtr m_mesh;
        std::vector<Instance> m_instances;
        /// How far in front of the camera the farthest copy ends.
        float m_depth = 0;
    };

    /// A corner of an unlit, blended triangle.
    struct FlatVertex {
        Vec3 m_position;
        Colour m_colour;
    };

    DrawList(const Camera& camera, const Environment& environment);

    /// Metres added to every range (fog, shadows, draw distances), so that a high camera still sees the ground.
    float Setback() const { return m_setback; }
    bool IsWithin(Vec3 point, float range) const { return glm::distance(m_eye, point) <= range + m_setback; }

    void AddMesh(const MeshPtr& mesh, const Transform& pose, const Material& material);
    void AddCaster(const MeshPtr& mesh, const Transform& pose);
    void AddRibbon(std::span<const Vec3> points, const RibbonStyle& style);
    /// Stands in for a cast shadow, so it adds nothing while those are on.
    void AddBlob(Vec3 centre, float radius);

    /// Nearest first.
    const std::vector<Batch>& Solid() const { return m_solid.m_batches; }
    /// Farthest first.
    const std::vector<Batch>& SeeThrough() const { return m_seeThrough.m_batches; }
    const std::vector<Batch>& Casters() const { return m_casters.m_batches; }
    const std::vector<FlatVertex>& FlatTriangles() const { return m_flat; }
    /// Shadows end this many metres in front of the camera; 0 when they are off.
    float ShadowRange() const { return m_shadowRange; }

private:
    struct Box {
        Vec3 m_centre;
        Vec3 m_half;
    };
    struct Group {
        void Add(const MeshPtr& mesh, const Instance& instance, float depth);

        std::vector<Batch> m_batches;
        std::unordered_map<const Mesh*, size_t> m_indices;
    };

    static Box BoxAround(const Mesh& mesh, const Transform& pose);
    bool IsInView(const Box& box, float range) const;

    const Environment& m_environment;
    Vec3 m_eye;
    Vec3 m_forward;
    /// The inward normals of the view's four sides, which all pass through the eye.
    std::array<Vec3, 4> m_sides;
    float m_far;
    float m_setback;
    float m_shadowRange = 0;
    Group m_solid;
    Group m_seeThrough;
    Group m_casters;
    std::vector<FlatVertex> m_flat;
};

} // namespace engine
