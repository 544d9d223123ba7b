/*
 * Builds the meshes of the green landscape and gathers them with their colours in one Theme. The
 * builder's paint holds until the next Paint or Tinted, so the order of the calls decides the
 * colour of a part. Unpainted parts take the tint that the Theme lists beside the mesh. Meadow
 * runs Make once and hands out the same object from then on.
 */
#include "content/palette.h"
#include "content/world/props.h"
#include "content/world/theme.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

const Colour BARK = Rgb(0x96613A);
const Colour HAY = Rgb(0xF5CE5A);
const Colour STEM = Rgb(0x4FA844);
const Colour PLASTER = Rgb(0xFFF3DA);
const Colour TILES = Rgb(0xE8823A);
const Colour STONE = Rgb(0xC9CBC4);

MeshPtr RoundTree() {
    MeshBuilder mesh;
    mesh.At({0, 3.5f, 0}).Scaled({1, 0.92f, 1}).Sphere(1.75f, 9, 5);
    mesh.Tinted(0.92f).At({1.15f, 2.6f, -0.5f}).Sphere(1.05f, 7, 4).At({-1.1f, 2.7f, 0.4f}).Sphere(1.1f, 7, 4);
    // The trunk ends inside the crown: the big ball reaches down to 3.5 - 1.75 * 0.92 = 1.89 and
    // the trunk goes up to 2.2, so no gap shows.
    return mesh.Paint(BARK).Lathe({{0.42f, -0.1f}, {0.25f, 2.2f}}, 5).Build();
}

MeshPtr Poplar() {
    MeshBuilder mesh;
    mesh.Lathe({{0, 0.9f}, {0.95f, 1.4f}, {1.25f, 2.6f}, {1, 4.2f}, {0.5f, 5.4f}, {0, 5.8f}}, 8);
    return mesh.Paint(BARK).Lathe({{0.3f, -0.1f}, {0.2f, 1.2f}}, 5).Build();
}

MeshPtr Bush() {
    return MeshBuilder()
        .At({0, -0.1f, 0})
        .Dome(1.1f, 7, 3)
        .Tinted(0.92f)
        .At({1, -0.1f, -0.3f})
        .Dome(0.75f, 6, 2)
        .Build();
}

MeshPtr Flowers() {
    MeshBuilder mesh;
    // Tinted comes first in each round, because the STEM paint of the round before would colour
    // the petals. Flat drops the head's height, so a stem starts at the ground and ends at head.y.
    for (const Vec3& head : {Vec3(0, 0.3f, 0), Vec3(0.36f, 0.2f, 0.16f), Vec3(-0.1f, 0.16f, -0.36f)}) {
        mesh.Tinted().At(head).Disc(0.15f, 6).Paint(GOLD).At(head).Lathe({{0.065f, 0}, {0, 0.05f}}, 4);
        mesh.Paint(STEM).At(Flat(head)).Lathe({{0.04f, -0.06f}, {0, head.y}}, 3);
    }
    return mesh.Build();
}

MeshPtr Fence() {
    MeshBuilder mesh;
    // Pieces laid end to end every 5 m keep their posts 2.5 m apart across the joint. The posts
    // lean 2.5 degrees in opposite directions.
    for (const float z : {-1.25f, 1.25f})
        mesh.Paint(WOOD).At({0, 0.5f, z}, Euler(z * 2, 0, 0)).Box({0.24f, 1.25f, 0.24f});
    for (const float y : {0.42f, 0.86f}) mesh.Paint(Shade(WOOD, 1.18f)).At({0, y, 0}).Box({0.1f, 0.18f, 5});
    return mesh.Build();
}

MeshPtr Hay() {
    MeshBuilder mesh;
    mesh.Paint(HAY).Lathe({{1.25f, -0.1f}, {1.35f, 0.7f}, {1, 1.6f}, {0.4f, 2.2f}, {0, 2.35f}}, 9);
    mesh.Paint(Shade(HAY, 0.95f)).At({1.2f, 0.55f, -1.9f}, Euler(90, 60, 0)).Cylinder(0.62f, 1.1f, 9);
    mesh.Paint(WOOD).At({1.2f, 0.55f, -1.9f}, Euler(90, 60, 0)).Cylinder(0.64f, 0.12f, 9);
    return mesh.Rod({0, 2, 0}, {0.1f, 2.9f, 0}, 0.07f, 0.05f, 4).Build();
}

MeshPtr Sheep() {
    MeshBuilder mesh;
    mesh.Paint(WHITE).At({0, 0.75f, 0}).Scaled({1, 0.9f, 1.3f}).Sphere(0.55f, 8, 5);
    mesh.At({0, 1.2f, -0.68f})
        .Sphere(0.2f, 5, 3)
        .Paint(INK)
        .At({0, 0.98f, -0.78f})
        .Scaled({1, 1, 1.25f})
        .Sphere(0.24f, 6, 4);
    for (const float x : {-0.24f, 0.24f}) {
        for (const float z : {-0.35f, 0.35f}) mesh.At({x, 0, z}).Lathe({{0.07f, -0.1f}, {0.09f, 0.5f}}, 4);
    }
    return mesh.Build();
}

// Fills an object rather than returning a mesh, since the sails need a child of their own to turn.
// The child's origin is the hub, and its name must match the one in the clip.
void BuildWindmill(Object& mill) {
    MeshBuilder tower;
    tower.Paint(PLASTER)
        .At({0, 2.7f, 0})
        .Taper(2.1f, 1.4f, 5.6f, 10)
        .Paint(TILES)
        .At({0, 6.5f, 0})
        .Cone(1.85f, 2.1f, 10);
    tower.Paint(LEATHER).At({0, 0.8f, -1.85f}).Box({1, 1.8f, 0.4f}).Rod({0, 5.2f, 0}, {0, 5.2f, -2.5f}, 0.3f, 0.3f);
    mill.Add<MeshRenderer>(tower.Build());

    MeshBuilder sails;
    // Both the place and the box are turned, so each arm starts at the hub and ends 3.8 m out. The
    // lowest tip passes 5.2 - 3.8 = 1.4 m above the ground.
    for (int sail = 0; sail < 4; ++sail) {
        const Quat turn = Euler(0, 0, 90.0f * sail);
        sails.Paint(WOOD).At(turn * Vec3(0, 1.9f, 0), turn).Box({0.16f, 3.8f, 0.16f});
        sails.Paint(WHITE).At(turn * Vec3(0.55f, 2.35f, 0), turn).Box({1, 2.7f, 0.06f});
    }
    mill.AddChild("Sails", {0, 5.2f, -2.3f}).Add<MeshRenderer>(sails.Build());
    auto turning = std::make_shared<AnimatorController>();
    // A steady 40 degrees a second. The end looks like the start, so the loop has no seam; an
    // eased key would make the sails falter once a turn.
    turning->AddState("Turn", Clip(9).Loop().Turn("Sails", {{0, Vec3(0)}, {9, {0, 0, 360}, Ease::LINEAR}}));
    mill.Add<Animator>(turning);
}

Theme Make() {
    const std::vector<Colour> leaves{Rgb(0x4DB24A), Rgb(0x3FA04E), Rgb(0x6CC244), Rgb(0x93CF45)};
    const Prop tree{RoundTree(), leaves};
    const Prop grass{GrassTuft(), {Rgb(0x6DC44C), Rgb(0x9BE070)}};
    const Template hay = Standing(Hay()), sheep = Standing(Sheep());
    // Each inner list of landmarks dresses one battle chunk, with place, yaw and radius in that
    // order. A missing radius stays 2, as for the sheep. The pond needs 6, because its shore
    // reaches about 5.2 m from its place.
    return {
        .m_ground = Rgb(0x7CC95B),
        .m_road = Rgb(0xE3CF9B),
        .m_sky = Rgb(0x8FD3FF),
        .m_horizon = Rgb(0xD9F2FB),
        .m_patches = {Rgb(0x86D063), Rgb(0x73C155)},
        .m_tufts = {grass, grass, grass, {Flowers(), {WHITE, WHITE, Rgb(0xFFE45C), Rgb(0xFFA6D2)}}},
        .m_border = Fence(),
        .m_props = {tree,
                    tree,
                    tree,
                    {Poplar(), leaves},
                    {Bush(), leaves},
                    {tree.m_mesh, {leaves[0], Rgb(0xFFB9D5)}},
                    {Boulder(), {STONE}}},
        .m_propCount = 26,
        .m_hill = {MeshBuilder().Scaled({1, 0.5f, 1}).Dome(1, 12, 4).Build(),
                   {Rgb(0x6DBE58), Rgb(0x8AD162), Rgb(0x5FB35C)}},
        .m_landmarks = {{
            {{BuildWindmill, {-14.5f, 9}, -30, 5}, {hay, {13, 2}, 0, 3}, {hay, {14, 10}, 140, 3}},
            {{Standing(Cottage(PLASTER, TILES)), {14.5f, 8}, 35, 4.5f},
             {hay, {-13, 6}, 200, 3},
             {Standing(Supplies()), {12, 2}, 20}},
            {{Standing(Pond(Rgb(0x6FD6EE), Rgb(0xE3CF9B))), {-15, 4}, 0, 6},
             {sheep, {12, 3}, 50},
             {sheep, {13.5f, 7}, 110},
             {sheep, {12.2f, 11}, 20}},
        }},
        .m_castle = {Rgb(0xFFF6E4), Rgb(0xDCC6A0), ROYAL, {{1.28f, 0}, {0.62f, 0.85f}, {0, 2.2f}}},
    };
}

} // namespace

// The reference holds until the program ends, which Stretch relies on as it keeps one.
const Theme& Meadow() {
    static const Theme theme = Make();
    return theme;
}

} // namespace content
