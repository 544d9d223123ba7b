#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"

namespace engine {

/// Flat, alpha-blended triangles drawn over the scene in order: what the UI hands to the renderer.
struct Overlay {
    struct Vertex {
        /// Pixels from the top left.
        Vec2 m_position;
        /// (0, 0) is the bitmap's top left.
        Vec2 m_uv;
        /// Multiplies the bitmap.
        Colour m_colour;
    };

    /// A run of vertices, three a triangle, that share a bitmap. With no bitmap they are plain colour.
    struct Batch {
        BitmapPtr m_bitmap;
        int m_vertexCount = 0;
    };

    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

} // namespace engine
