/*
 * Makes scenery for several themes. The mesh functions build a new mesh at each call, so a caller
 * that wants many copies keeps the pointer, and Standing wraps such a pointer as a template.
 * AddFlag works on live objects instead and shares its meshes and its animation between flags.
 */
#include "content/world/props.h"

#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace content {

using namespace engine;
using namespace palette;

// The lambda holds its own copies of the pointer and the tint, so the template may outlive both
// arguments, and its objects share one mesh.
Template Standing(const MeshPtr& mesh, Colour tint) {
    return [=](Object& object) { object.Add<MeshRenderer>(mesh, tint); };
}

MeshPtr Boulder() {
    MeshBuilder mesh;
    mesh.Faceted().At({0, 0.2f, 0}, Euler(12, 0, 10)).Scaled({1.15f, 0.9f, 0.9f}).Sphere(0.95f, 6, 4);
    return mesh.Tinted(0.9f).At({0.95f, 0.1f, -0.55f}, Euler(0, 40, 25)).Sphere(0.48f, 5, 3).Build();
}

MeshPtr Pebbles() {
    MeshBuilder mesh;
    mesh.Faceted().At({0, -0.05f, 0}).Scaled({1.3f, 0.9f, 1}).Dome(0.19f, 5, 2);
    return mesh.Tinted(0.92f).At({0.33f, -0.05f, 0.12f}).Dome(0.13f, 4, 1).Build();
}

MeshPtr GrassTuft() {
    MeshBuilder mesh;
    for (const float lean : {-32.0f, 2.0f, 30.0f}) {
        // The more a blade leans, the shorter it is: 0.37 at -32 degrees, 0.49 at 2. Its foot
        // moves to the side it leans to, 0.08 for -32, so the blades fan out and don't cross.
        const float height = 0.5f - std::abs(lean) / 250;
        mesh.At({-lean / 400, -0.07f, 0}, Euler(0, 0, lean)).Lathe({{0.085f, 0}, {0, height}}, 3);
    }
    return mesh.Build();
}

MeshPtr Tent() {
    // Each stripe is one panel of wall and one of roof.
    constexpr int STRIPES = 12;
    MeshBuilder mesh;
    for (int stripe = 0; stripe < STRIPES; ++stripe) {
        // A panel's edge 1 is the next panel's edge 0, 30 degrees on, so the ring closes. STRIPES
        // must stay even, or two stripes of one colour would meet at the seam.
        const auto at = [&](int edge, float radius, float y) {
            return Euler(0, 360.0f * (stripe + edge) / STRIPES, 0) * Vec3(0, y, radius);
        };
        stripe % 2 ? mesh.Tinted() : mesh.Paint(PANEL);
        mesh.Polygon({at(0, 2, -0.1f), at(1, 2, -0.1f), at(1, 1.8f, 1.9f), at(0, 1.8f, 1.9f)});
        mesh.Polygon({at(0, 2.2f, 1.5f), at(1, 2.2f, 1.5f), at(1, 2.2f, 1.8f), at(0, 2.2f, 1.8f)});
        mesh.Polygon({at(0, 2.2f, 1.8f), at(1, 2.2f, 1.8f), UP * 3.6f});
    }
    mesh.Paint(LEATHER).At({0, 0, -1.86f}, Euler(5, 0, 0)).Extrude({{-0.6f, 0}, {0.6f, 0}, {0, 1.6f}}, 0.3f);
    return mesh.Paint(GOLD).At({0, 3.65f, 0}).Sphere(0.2f, 5, 3).Build();
}

MeshPtr Supplies() {
    MeshBuilder mesh;
    mesh.Paint(WOOD).At({0, 0.45f, 0}).RoundedBox(Vec3(1), 0.07f);
    mesh.Paint(Shade(WOOD, 1.15f)).At({0.05f, 1.28f, 0}, Euler(0, 25, 0)).RoundedBox(Vec3(0.68f), 0.06f);
    mesh.Paint(Shade(WOOD, 0.85f))
        .At({1.15f, 0, -0.2f})
        .Lathe({{0.36f, -0.1f}, {0.5f, 0.5f}, {0.38f, 1}, {0.38f, 1}, {0, 1}});
    return mesh.Paint(IRON).At({1.15f, 0, -0.2f}).Lathe({{0.51f, 0.42f}, {0.51f, 0.56f}}).Build();
}

MeshPtr Pond(Colour water, Colour shore) {
    MeshBuilder mesh;
    for (const Vec3& pool : {Vec3(0, -1.2f, 3), Vec3(0.8f, 2.2f, 2.3f)}) {
        // A pool is (x, z, radius), hence pool.y as z. Heights go by layer and not by pool, so
        // where the pools overlap the water of one covers the shore of the other and they read as
        // one pond.
        const auto layer = [&](Colour colour, float y, float radius) {
            mesh.Paint(colour).At({pool.x, y, pool.y}).Disc(radius, 16);
        };
        layer(Shade(water, 0.92f), 0.02f, pool.z - 0.8f);
        layer(water, 0, pool.z);
        layer(shore, -0.02f, pool.z + 0.55f);
    }
    return mesh.Build();
}

MeshPtr Cottage(Colour walls, Colour roof) {
    MeshBuilder mesh;
    mesh.Paint(walls).Extrude({{-2, -0.1f}, {2, -0.1f}, {2, 2.4f}, {0, 4.1f}, {-2, 2.4f}}, 4.4f);
    for (const float side : {-1.0f, 1.0f}) {
        // The gable rises 1.7 over 2, about 40 degrees, and the slabs follow at 41. They cross at
        // the ridge, and their eaves stand about 0.47 out from the walls.
        mesh.Paint(roof).At({1.15f * side, 3.3f, 0}, Euler(0, 0, -41 * side)).RoundedBox({3.5f, 0.45f, 5.2f}, 0.18f);
        mesh.Paint(GOLD).At({2 * side, 1.4f, 0}).Box({0.12f, 0.8f, 1.4f});
    }
    // The front windows still use the GOLD that the loop set last.
    mesh.At({0.9f, 1.4f, -2.2f}).Box({0.8f, 0.8f, 0.12f}).At({0, 2.9f, -2.2f}, Euler(90, 0, 0)).Cylinder(0.32f, 0.12f);
    mesh.Paint(LEATHER).At({-0.7f, 0.85f, -2.2f}).Box({1, 1.8f, 0.14f});
    return mesh.Paint(IRON).At({1.1f, 4, 1}).Box({0.6f, 1.4f, 0.6f}).Build();
}

void AddFlag(Object& parent, Vec3 foot, float height, Colour colour) {
    static const MeshPtr pole = MeshBuilder().Paint(LEATHER).Lathe({{0.06f, 0}, {0.05f, 1}, {0, 1.03f}}, 4).Build();
    static const MeshPtr hoist =
        MeshBuilder().Extrude({{0, 0}, {0.8f, -0.08f}, {0.8f, -0.82f}, {0, -0.9f}}, 0.04f).Build();
    static const MeshPtr fly =
        MeshBuilder()
            .Extrude({{0, -0.08f}, {0.9f, -0.16f}, {0.5f, -0.45f}, {0.9f, -0.74f}, {0, -0.82f}}, 0.04f)
            .Build();
    // Both tracks end at the angle they start from, so the loop doesn't jump. The name "Fly" must
    // match the child added to the flag below.
    static const auto flutter = [] {
        const auto yaw = [](float degrees) { return Vec3(0, degrees, 0); };
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(
            "Flutter",
            Clip(1.2f)
                .Loop()
                .Turn("", {{0, yaw(-16)}, {0.6f, yaw(16)}, {1.2f, yaw(-16)}})
                .Turn("Fly", {{0, yaw(0)}, {0.3f, yaw(-34), Ease::OUT}, {0.9f, yaw(34)}, {1.2f, yaw(0), Ease::IN}}));
        return controller;
    }();

    Object& staff = parent.AddChild("Pole", foot);
    // Only the pole is stretched, from its height of 1. The flag is its sibling and not its child,
    // so the cloth keeps its size.
    staff.SetLocalScale({1, height, 1});
    staff.Add<MeshRenderer>(pole);
    Object& flag = parent.AddChild("Flag", foot + UP * height);
    flag.Add<MeshRenderer>(hoist, colour);
    flag.AddChild("Fly", {0.79f, 0, 0}).Add<MeshRenderer>(fly, colour);
    // No two flags keep time.
    flag.Add<Animator>(flutter).m_speed = 1 + 0.2f * std::sin(foot.x * 1.7f + foot.z);
}

} // namespace content
