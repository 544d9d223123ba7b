#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct Bitmap;

/// Coloured triangles. It needs no GL context; the renderer keeps buffers for it while it lives.
struct Mesh {
    struct Vertex {
        Vec3 m_position;
        Vec3 m_normal;
        /// sRGB.
        Vec3 m_colour;
        /// How much the material's colour multiplies this vertex: 0 not at all, 1 fully.
        float m_tint;
    };

    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }

    std::vector<Vertex> m_vertices;
    /// Three a triangle, in the order that makes cross(b - a, c - a) point outwards.
    std::vector<uint32_t> m_indices;
    // The box around every vertex.
    Vec3 m_min{0};
    Vec3 m_max{0};
};

/// Renderers that share a mesh are drawn in one call, so build each once: `static const MeshPtr mesh = ...`.
using MeshPtr = std::shared_ptr<const Mesh>;

/// How one copy of a mesh looks.
struct Material {
    /// Multiplies the mesh's tinted vertices. An alpha below 1 makes all of it see-through, with no shadow.
    Colour m_colour{1};
    /// Shows the plain colours, whatever the light.
    bool m_unlit = false;
    /// Multiplies the vertices' colours. It repeats every metre of the mesh's x and z and, like the light, is looked
    /// up once a vertex.
    std::shared_ptr<const Bitmap> m_texture;
    /// In repeats of the texture.
    Vec2 m_textureOffset{0};
};

} // namespace engine
