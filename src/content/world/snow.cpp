/*
 * Builds the meshes of the winter landscape and its Theme. Make uses one snowman mesh for several
 * landmarks and lets the tint tell them apart, then adds lanterns to the finished landmark lists.
 * Snow calls it once and keeps the result for later calls.
 */
#include "content/palette.h"
#include "content/world/props.h"
#include "content/world/theme.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

const Colour ICE = Rgb(0xA8E4F7);
const Colour CARROT = Rgb(0xFF8A2B);
const Colour SLATE = Rgb(0x9DB2CF);

MeshPtr Pine() {
    MeshBuilder mesh;
    // Tiers shrink as they rise: radius 1.9, 1.45 and 1, from heights 0.8, 2.1 and 3.4. Each white
    // cap starts slightly wider and lower than the top of its green skirt, so no gap shows.
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.9f - 0.45f * tier, y = 0.8f + 1.3f * tier;
        mesh.Tinted().Lathe({{0, y}, {radius, y}, {radius, y}, {radius * 0.68f, y + 0.75f}}, 7);
        mesh.Paint(WHITE).Lathe({{radius * 0.72f, y + 0.7f}, {0, y + 2.2f}}, 7);
    }
    return mesh.Paint(LEATHER).Lathe({{0.32f, -0.1f}, {0.26f, 0.9f}}, 5).Build();
}

MeshPtr IceRock() {
    MeshBuilder mesh;
    mesh.Faceted();
    // A shard is (x, size, lean in degrees). The one at 0.6 leans by -26, away from the middle,
    // and is 2.7 * 0.62 = 1.67 long.
    for (const Vec3& shard : {Vec3(0, 1, 4), Vec3(0.6f, 0.62f, -26), Vec3(-0.55f, 0.5f, 30)}) {
        mesh.At({shard.x, -0.2f, shard.x / 3}, Euler(0, 0, shard.z)).Scaled(shard.y);
        mesh.Lathe({{0.5f, 0}, {0.66f, 1.7f}, {0, 2.7f}}, 5);
    }
    return mesh.Build();
}

MeshPtr Drift() {
    return MeshBuilder().At({0, -0.07f, 0}).Scaled({1.3f, 0.5f, 1}).Dome(0.45f, 7, 2).Build();
}

MeshPtr Snowman() {
    MeshBuilder mesh;
    mesh.Paint(WHITE).At({0, 0.6f, 0}).Sphere(0.85f, 10, 6).At({0, 1.65f, 0}).Sphere(0.62f, 10, 6);
    // Only the scarf is left to the tint, so Standing can give each snowman its own colour.
    mesh.At({0, 2.45f, 0}).Sphere(0.45f, 10, 6).Tinted().At({0, 2.12f, 0}).Torus(0.38f, 0.12f, 8, 4);
    mesh.Paint(CARROT).Rod({0, 2.43f, -0.4f}, {0, 2.4f, -0.95f}, 0.1f, 0, 5);
    mesh.Paint(INK).At({0, 2.82f, 0}).Cylinder(0.5f, 0.07f).At({0, 3.05f, 0}).Cylinder(0.31f, 0.45f);
    // One round makes an eye, a button and an arm. The sign mirrors the eyes and the arms across
    // x, but moves the buttons up and down, to 1.81 and 1.49.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(INK).At({0.17f * side, 2.58f, -0.39f}).Sphere(0.065f, 4, 3).At({0, 1.65f + 0.16f * side, -0.59f});
        mesh.Sphere(0.075f, 4, 3).Paint(LEATHER).Rod({0.5f * side, 1.8f, 0}, {1.4f * side, 2.3f, 0}, 0.06f, 0.04f, 4);
    }
    return mesh.Build();
}

MeshPtr Igloo() {
    MeshBuilder mesh;
    mesh.Faceted()
        .Paint(Rgb(0xE2F3FF))
        .At({0, -0.1f, 0})
        .Dome(2.5f, 10, 4)
        .Rod({0, 0.2f, 0}, {0, 0.2f, -3.2f}, 1.2f, 1.2f, 10);
    return mesh.Paint(IRON).Rod({0, 0.2f, -3}, {0, 0.2f, -3.23f}, 0.85f, 0.85f, 10).Build();
}

/// A bank of snow.
MeshPtr Bank() {
    MeshBuilder mesh;
    // The two mounds reach from -3 to 3.1 along z, more than the 5 m of a border piece, so that
    // neighbours run into each other.
    mesh.Paint(WHITE).At({0, -0.1f, -1}).Scaled({0.75f, 0.62f, 2}).Dome(1, 8, 2);
    return mesh.At({0.2f, -0.1f, 1.5f}).Scaled({0.65f, 0.48f, 1.6f}).Dome(1, 8, 2).Build();
}

void BuildLantern(Object& lantern) {
    static const MeshPtr post = MeshBuilder()
                                    .Paint(IRON)
                                    .Lathe({{0.2f, -0.1f}, {0.08f, 0.5f}, {0.07f, 2.3f}, {0.26f, 2.45f}}, 4)
                                    .Paint(WHITE)
                                    .At({0, 3.2f, 0})
                                    .Cone(0.55f, 0.4f, 4)
                                    .Build();
    // The flame fills the space from 2.44 to 3, between the post's top and the roof. It is a mesh
    // of its own because m_unlit belongs to a whole material.
    static const MeshPtr flame = MeshBuilder().At({0, 2.72f, 0}).Taper(0.26f, 0.36f, 0.56f, 4).Build();
    lantern.Add<MeshRenderer>(post);
    lantern.Add<MeshRenderer>(flame, Rgb(0xFFD04D)).m_material.m_unlit = true;
}

MeshPtr Mountain() {
    MeshBuilder mesh;
    // The tinted rock below must start and end where these white parts do, at (0.78, 0.14) and
    // (0.37, 0.62), or the slope would have gaps.
    mesh.Faceted().Paint(WHITE).Lathe({{1, -0.02f}, {0.78f, 0.14f}}, 6).Lathe({{0.37f, 0.62f}, {0, 1.05f}}, 6);
    return mesh.Tinted().Lathe({{0.78f, 0.14f}, {0.37f, 0.62f}}, 6).Build();
}

Theme Make() {
    const Prop pine{Pine(), {Rgb(0x2E8F6E), Rgb(0x3BA377), Rgb(0x277D6B)}}, drift{Drift(), {WHITE}};
    const MeshPtr snowman = Snowman(), ice = IceRock();
    Theme theme{
        .m_ground = Rgb(0xEEF5FB),
        .m_road = Rgb(0xB9CCE0),
        .m_sky = Rgb(0xBFDDF5),
        .m_horizon = Rgb(0xE6F1FB),
        .m_patches = {Rgb(0xF8FBFE), Rgb(0xE2EDF8)},
        .m_tufts = {drift,
                    drift,
                    {Pebbles(), {SLATE, ICE}},
                    {GrassTuft(), {Rgb(0x7FB7A4)}},
                    {MeshBuilder().Scaled(0.22f).Add(*ice).Build(), {ICE}}},
        .m_border = Bank(),
        .m_props = {pine, pine, pine, pine, {ice, {ICE, Rgb(0xC6EEFB)}}, {Boulder(), {SLATE}}},
        .m_propCount = 28,
        .m_hill = {Mountain(), {SLATE, Rgb(0x8AA3C6)}},
        .m_landmarks = {{
            {{Standing(snowman, GREEN), {-12, 4}, -35}, {Standing(snowman, GOLD), {12.2f, 11}, 30}},
            {{Standing(Cottage(WOOD, WHITE)), {-14.5f, 8}, -35, 4.5f}, {Standing(snowman, ROYAL), {12, 4}, 40}},
            {{Standing(Pond(ICE, WHITE)), {-15, 4}, 0, 6}, {Standing(Igloo()), {14.5f, 8}, 40, 4.5f}},
        }},
        .m_castle = {Rgb(0xC3CFE6), Rgb(0x8E9FC4), ROYAL, {{1.3f, 0}, {0.6f, 1.2f}, {0, 2.7f}}, true},
    };
    // Left lanterns stand at z 14 and right ones at -1, so along chunks of 30 m they alternate
    // every 15 m. Their radius of 1 keeps scattered props off them.
    for (auto& landmarks : theme.m_landmarks) {
        landmarks.insert(landmarks.end(), {{BuildLantern, {-9.4f, 14}, 0, 1}, {BuildLantern, {9.4f, -1}, 0, 1}});
    }
    return theme;
}

} // namespace

const Theme& Snow() {
    static const Theme theme = Make();
    return theme;
}

} // namespace content
