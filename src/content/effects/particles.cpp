/*
 * Supplies the settings for each kind of burst, and a helper that attaches one to an object.
 * Stars, Confetti and Streamers share the motion in Scraps and differ in mesh, count and size,
 * while Puff has its own. Each mesh is a static that is built on first use and then shared by
 * later bursts.
 */
#include "content/effects/particles.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace content::particles {
namespace {

using namespace engine;

MeshPtr StarMesh() {
    // Ten corners, 36 degrees apart, alternate between radius 0.5 and 0.24, which makes five tips
    // with the first pointing up.
    constexpr int CORNERS = 10;
    std::vector<Vec2> outline(CORNERS);
    for (int i = 0; i < CORNERS; ++i)
        outline[i] = Vec2(Euler(0, 0, 360.0f * i / CORNERS) * UP * (i % 2 ? 0.24f : 0.5f));
    return MeshBuilder().Extrude(outline, 0.18f).Build();
}

/// Bright scraps that are thrown up and flutter down.
ParticleSettings Scraps(MeshPtr mesh, int count, Vec2 size) {
    return {.m_mesh = std::move(mesh),
            .m_unlit = true,
            .m_colours = {palette::GOLD, palette::WHITE, Rgb(0xFF7AC8), Rgb(0x3FE0C5), Rgb(0xB07CFF)},
            .m_burst = count,
            .m_startRadii = Vec3(0.25f),
            .m_spread = 180,
            .m_speed = {4, 8},
            .m_lifetime = {0.7f, 1.2f},
            .m_size = size,
            .m_spin = {300, 800},
            .m_gravity = 4,
            .m_drag = 4};
}

} // namespace

ParticleSettings Puff(int count, float size) {
    static const MeshPtr ball = MeshBuilder().Sphere(0.5f, 7, 4).Build();
    // The ball is 1 across, so m_size reads as metres: a size of 0.3 gives balls of 0.18 to 0.3
    // before they grow. The negative gravity makes the dust rise.
    return {.m_mesh = ball,
            .m_unlit = true,
            .m_colours = {palette::DUST, palette::WHITE, Rgb(0xF1E4C8)},
            .m_burst = count,
            .m_startRadii = Vec3(size),
            .m_speed = {1.5f, 3},
            .m_lifetime = {0.35f, 0.6f},
            .m_size = {size * 0.6f, size},
            .m_gravity = -1.5f,
            .m_drag = 5,
            .m_growth = 1.8f,
            .m_shrinkShare = 0.65f};
}

ParticleSettings Stars(int count) {
    static const MeshPtr star = StarMesh();
    ParticleSettings stars = Scraps(star, count, {0.22f, 0.36f});
    // Replaces the mixed colours with golds and slows the spin from 300-800 to 120-360.
    stars.m_colours = {palette::GOLD, Rgb(0xFFE566)};
    stars.m_spin = {120, 360};
    return stars;
}

ParticleSettings Confetti() {
    static const MeshPtr scrap = MeshBuilder().Box({1, 0.7f, 0.08f}).Build();
    return Scraps(scrap, 20, {0.13f, 0.2f});
}

ParticleSettings Streamers() {
    static const MeshPtr strip = MeshBuilder().Box({0.22f, 1, 0.05f}).Build();
    return Scraps(strip, 14, {0.28f, 0.42f});
}

void AddPlaying(Object& parent, ParticleSettings settings, Vec3 position) {
    // The settings are a copy, so the caller's own stay as they were.
    settings.m_playOnEnable = true;
    parent.AddChild("Particles", position).Add<ParticleSystem>(std::move(settings));
}

} // namespace content::particles
