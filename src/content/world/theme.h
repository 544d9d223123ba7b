#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/template.h"

namespace content {

/// Something that is scattered beside the road. Each copy takes one of the tints.
struct Prop {
    engine::MeshPtr m_mesh;
    std::vector<engine::Colour> m_tints{engine::Colour(1)};
};

/// Something that stands at a set place of a chunk, with nothing scattered within its radius.
struct Landmark {
    engine::Template m_build;
    /// (x, z) from the chunk's centre.
    engine::Vec2 m_place;
    /// At 0 its front faces the oncoming army.
    float m_yaw = 0;
    float m_radius = 2;
};

struct CastleStyle {
    engine::Colour m_stone;
    engine::Colour m_trim;
    engine::Colour m_roof;
    /// A roof's outline for a tower of radius 1, from its eaves up.
    std::vector<engine::Vec2> m_roofProfile;
    bool m_snowy = false;
};

/// Everything that makes one landscape look unlike another.
struct Theme {
    static constexpr int BATTLE_CHUNKS = 3;

    engine::Colour m_ground;
    engine::Colour m_road;
    engine::Colour m_sky;
    engine::Colour m_horizon;
    /// Two tones that mottle the ground.
    std::array<engine::Colour, 2> m_patches;

    /// Small enough to run through; they dress the verges.
    std::vector<Prop> m_tufts;
    /// Five metres of the boundary of the fighting ground, along z.
    engine::MeshPtr m_border;
    /// These stand outside the boundary. List one twice to see it twice as often.
    std::vector<Prop> m_props;
    /// Of each chunk.
    int m_propCount;
    /// Of radius 1, for the skyline.
    Prop m_hill;
    std::array<std::vector<Landmark>, BATTLE_CHUNKS> m_landmarks;
    CastleStyle m_castle;
};

const Theme& Meadow();
const Theme& Desert();
const Theme& Snow();

} // namespace content
