#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace engine {

struct IconSettings {
    /// Width and height in pixels.
    int m_size = 192;
    /// Turns the mesh, which is seen from -z with y up.
    Quat m_rotation = NO_ROTATION;
    /// The material's colour.
    Colour m_tint{1};
    /// In pixels; 0 for none.
    float m_outlineWidth = 4;
    Colour m_outlineColour = Rgb(0x232A3B);
};

/// A lit picture of the mesh that fills a transparent square. It needs no GL context.
BitmapPtr DrawMeshIcon(const Mesh& mesh, const IconSettings& settings = {});

} // namespace engine
