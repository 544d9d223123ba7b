#pragma once

#include "engine/scene/math.h"
#include "engine/scene/world.h"

namespace engine {

/// The light, sky and fog of the world: `World::Get().Use<Environment>()`.
struct Environment : System {
    /// The way the light travels.
    Vec3 m_sunDirection = glm::normalize(Vec3(-0.5f, -0.69f, 0.53f));
    // Light multiplies sRGB colours: a face turned to the sun gets the sun's colour on top of the ambient one.
    Colour m_sunColour{0.48f, 0.42f, 0.26f, 1};
    /// On faces that look up.
    Colour m_ambientAbove{0.67f, 0.71f, 0.82f, 1};
    /// On faces that look down.
    Colour m_ambientBelow{0.72f, 0.70f, 0.71f, 1};

    /// Comes back level from opposite the sun, so that faces seen against the light are not dull.
    Colour m_bounceColour{0.2f, 0.19f, 0.15f, 1};

    Colour m_skyColour = Rgb(0x8FD3FF);
    /// The sky at the horizon and below, which is also the colour of the fog.
    Colour m_horizonColour = Rgb(0xE2F4FF);
    // Metres from the camera. Nothing shows beyond the end.
    float m_fogStart = 60;
    float m_fogEnd = 200;

    /// Off on low-end devices, where characters carry a `BlobShadow` instead.
    bool m_castShadows = true;
    bool m_smoothEdges = true;
};

} // namespace engine
