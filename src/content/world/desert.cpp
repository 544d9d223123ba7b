/*
 * Supplies the desert theme: its colours, its meshes and the lists from which scenery is picked.
 * The functions above Make each build one mesh around its own origin, and Make pairs the meshes
 * with tints, places the landmarks and describes the castle's style. Desert runs Make on the first
 * call and gives the same theme from then on, so the meshes are built once and shared.
 */
#include "content/palette.h"
#include "content/world/props.h"
#include "content/world/theme.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

const Colour BONE = Rgb(0xFFF8E8);
const Colour SANDSTONE = Rgb(0xF7DDA8);
const Colour CLAY = Rgb(0xD9854E);
const Colour BLOSSOM = Rgb(0xFF8FB8);
const Colour TEAL = Rgb(0x22B8AC);

MeshPtr Cactus() {
    MeshBuilder mesh;
    mesh.Lathe({{0.42f, -0.1f}, {0.48f, 3.1f}, {0.33f, 3.5f}, {0, 3.65f}}, 7);
    // Each pair is an arm's sideways reach and its height. The rod climbs the last 0.15 to the
    // elbow, and the capsule stands upright from there.
    for (const Vec2& elbow : {Vec2(1.05f, 1.5f), Vec2(-1, 2)}) {
        mesh.Rod({0, elbow.y - 0.15f, 0}, {elbow, 0}, 0.26f, 0.26f, 5)
            .At({elbow.x, elbow.y + 0.42f, 0})
            .Capsule(0.3f, 1.45f);
    }
    return mesh.Paint(BLOSSOM).At({0.1f, 3.66f, 0}).Sphere(0.17f, 4, 2).Build();
}

MeshPtr BarrelCactus() {
    MeshBuilder mesh;
    mesh.At({0, -0.06f, 0}).Scaled({1, 1.5f, 1}).Dome(0.24f, 6, 2);
    return mesh.Paint(BLOSSOM).At({0, 0.32f, 0}).Sphere(0.08f, 4, 2).Build();
}

MeshPtr Palm() {
    const Vec3 top(0.8f, 4.8f, 0);
    MeshBuilder mesh;
    // The upper half of the trunk starts at 2.4, a little below the lower half's end at 2.5, so
    // the bend shows no gap.
    mesh.Paint(WOOD).Rod({0, -0.2f, 0}, {0.2f, 2.5f, 0}, 0.34f, 0.26f, 5).Rod({0.19f, 2.4f, 0}, top, 0.27f, 0.2f, 5);
    for (int leaf = 0; leaf < 7; ++leaf) {
        // Seven steps of 51.4 degrees come to 359.8, a full circle. Odd leaves droop by 24 degrees
        // instead of 4 and are darker, which makes two tiers.
        const Quat turn = Euler(leaf % 2 ? 24 : 4, 51.4f * leaf, 0);
        mesh.Tinted(leaf % 2 ? 0.88f : 1)
            .At(top + turn * FORWARD * 1.15f, turn)
            .Scaled({0.42f, 0.17f, 1.35f})
            .Sphere(1, 6, 2);
    }
    return mesh.Build();
}

MeshPtr Bone() {
    MeshBuilder mesh;
    mesh.Rod({-0.3f, 0.02f, 0}, {0.3f, 0.02f, 0}, 0.055f, 0.055f, 4);
    for (const float x : {-0.32f, 0.32f}) {
        for (const float z : {-0.06f, 0.06f}) mesh.At({x, -0.04f, z}).Dome(0.11f, 4, 2);
    }
    return mesh.Build();
}

/// What is left of something very large.
MeshPtr Skeleton() {
    MeshBuilder mesh;
    mesh.Paint(BONE).At({0, 0.5f, -3.1f}).RoundedBox({1.5f, 1.3f, 1.9f}, 0.4f);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(INK).At({0.38f * side, 0.68f, -4}).Sphere(0.2f, 6, 3);
        mesh.Paint(BONE).Rod({0.6f * side, 0.9f, -2.8f}, {1.6f * side, 1.9f, -3}, 0.26f, 0, 5);
        for (int rib = 0; rib < 4; ++rib) {
            // Ribs shrink towards the tail: the first has size 1 at z -1.2, the last 0.58 at z
            // 2.1.
            const float size = 1 - 0.14f * rib, z = rib * 1.1f - 1.2f;
            const Vec3 bend(1.6f * side * size, 1.5f * size, z);
            mesh.Rod({1.2f * side * size, -0.2f, z}, bend, 0.2f, 0.18f, 5);
            // Starts 0.1 below the bend so that the two rods of a rib overlap. The ends stop 0.35
            // short of the middle, so the ribs stay open at the top.
            mesh.Rod(bend - UP * 0.1f, {0.35f * side, 2.9f * size, z}, 0.18f, 0.06f, 5);
        }
    }
    return mesh.Build();
}

MeshPtr Ruins() {
    MeshBuilder mesh;
    // The y here is the column's height, not a position. A height of 4 puts the centre at 2, with
    // the foot on the ground.
    for (const Vec3& column : {Vec3(-1.4f, 4, 0), Vec3(1.4f, 4, 0), Vec3(-0.6f, 1.7f, -3.4f)}) {
        mesh.Paint(SANDSTONE).Faceted().At(Flat(column) + UP * (column.y / 2)).Taper(0.55f, 0.46f, column.y);
        mesh.Paint(CLAY).At(Flat(column) + UP * 0.15f).Box({1.4f, 0.5f, 1.4f});
    }
    // The lintel is 0.75 thick around 4.3, so its underside, at about 3.93, bites slightly into
    // the two columns 4 m high.
    mesh.At({0, 4.3f, 0}, Euler(0, 0, 2)).RoundedBox({4.6f, 0.75f, 1.3f}, 0.12f);
    return mesh.Paint(SANDSTONE).Rod({0.8f, 0.35f, -2.4f}, {2, 0.35f, -3.8f}, 0.5f, 0.5f, 8).Build();
}

/// Posts with a sagging rope between them.
MeshPtr RopeFence() {
    MeshBuilder mesh;
    mesh.Paint(SANDSTONE).Faceted().Lathe({{0.4f, -0.1f}, {0.3f, 1.1f}, {0, 1.4f}}, 4).Faceted(false).Paint(LEATHER);
    for (const float side : {-1.0f, 1.0f}) {
        // The rope sags from 0.95 at the post to 0.53 at z 2.5 on either side. Borders sets the
        // pieces 5 m apart, so neighbouring ropes meet end to end; a change to one length needs
        // the other.
        mesh.Rod({0, 0.95f, 0}, {0, 0.62f, 1.4f * side}, 0.05f, 0.05f, 3);
        mesh.Rod({0, 0.62f, 1.4f * side}, {0, 0.53f, 2.5f * side}, 0.05f, 0.05f, 3);
    }
    return mesh.Build();
}

MeshPtr Mesa() {
    MeshBuilder mesh;
    // Has a radius of 1, because AddHill scales it by the hill's radius: at 20 it stands 13.6 m
    // high. The coloured bands are separate shapes, and their shared edge points have to match or
    // gaps open.
    mesh.Faceted().Paint(Rgb(0xE5AE68)).Lathe({{1, -0.02f}, {0.66f, 0.2f}}, 7);
    mesh.Tinted().Lathe({{0.66f, 0.2f}, {0.62f, 0.38f}}, 7).Lathe({{0.58f, 0.46f}, {0.55f, 0.66f}, {0, 0.68f}}, 7);
    return mesh.Paint(SANDSTONE).Lathe({{0.62f, 0.38f}, {0.58f, 0.46f}}, 7).Build();
}

Theme Make() {
    const std::vector<Colour> greens{Rgb(0x55B05C), Rgb(0x74BC55), Rgb(0x46A36C)};
    const Prop cactus{Cactus(), greens}, rock{Boulder(), {CLAY, Rgb(0xE3A266)}};
    const Prop scrub{GrassTuft(), {Rgb(0xC9A850), Rgb(0xB5B558)}}, pebbles{Pebbles(), {Rgb(0xDDA066), SANDSTONE}};
    const Template palm = Standing(Palm(), greens[0]), supplies = Standing(Supplies());
    const MeshPtr tent = Tent();
    // Repeats in a list make a pick more likely: scrub fills 4 of the 9 tuft entries. A landmark
    // gives its builder, its place as (x, z), its yaw and the radius that Scatter keeps clear; the
    // places here stay outside the fence at 10.5. The castle's roof is a profile of (radius,
    // height) that ends on the axis.
    return {
        .m_ground = Rgb(0xEBC27A),
        .m_road = Rgb(0xD19A5B),
        .m_sky = Rgb(0xFFC98F),
        .m_horizon = Rgb(0xFFE2B0),
        .m_patches = {Rgb(0xF0CB88), Rgb(0xE5B96F)},
        .m_tufts = {scrub, scrub, scrub, scrub, pebbles, pebbles, pebbles, {BarrelCactus(), greens}, {Bone(), {BONE}}},
        .m_border = RopeFence(),
        .m_props = {cactus, cactus, rock},
        .m_propCount = 18,
        .m_hill = {Mesa(), {CLAY, Rgb(0xCF7448)}},
        .m_landmarks = {{
            {{Standing(tent, TEAL), {13.5f, 4}, 40, 3},
             {Standing(tent, Rgb(0xFF9D3B)), {-13.5f, 10}, -35, 3},
             {supplies, {12, 9}, 70}},
            {{Standing(Pond(Rgb(0x4FD3D8), Rgb(0x9BCB62))), {15.5f, 4}, 0, 6},
             {palm, {12, 9}, 170},
             {palm, {18, 9.5f}, 20},
             {palm, {12, -1}, 250},
             {palm, {-12.5f, 6}}},
            {{Standing(Skeleton()), {-13.5f, 6}, -15, 4.5f}, {Standing(Ruins()), {14, 9}, 20, 4.5f}},
        }},
        .m_castle = {Rgb(0xFFEBC0),
                     Rgb(0xE0A063),
                     TEAL,
                     {{0.85f, 0}, {1.15f, 0.45f}, {1.08f, 0.95f}, {0.6f, 1.45f}, {0.16f, 1.75f}, {0, 2.2f}}},
    };
}

} // namespace

const Theme& Desert() {
    // Lives until the program ends, so callers may hold on to the reference.
    static const Theme theme = Make();
    return theme;
}

} // namespace content
