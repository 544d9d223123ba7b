/*
 * Models nine hand-held weapons from simple solids and places them in a hand. The builders share
 * one convention: the hand holds the model near the origin and the weapon's length runs along y.
 * WeaponModels runs every builder once, on its first call, and keeps each mesh with its id, its
 * pose in the hand and its kind of impact. AddWeaponMesh then hangs one of those entries below a
 * hand object.
 */
#include "content/weapons/weapon_models.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

const Colour BARK = Rgb(0x96622F);
const Colour LEAF = Rgb(0x58B947);

// Returns the builder unfinished, so that a weapon can go on adding its parts to the same mesh.
MeshBuilder Shaft(Colour colour, float from, float to, float radius) {
    return MeshBuilder().Paint(colour).Rod(UP * from, UP * to, radius, radius, 5);
}

/// A pointed blade of diamond section, from `from` up to `to`.
void AddBlade(MeshBuilder& mesh, float from, float to, float halfWidth) {
    // Points are a radius and a height. For the sword (0.15 to 1.05, half width 0.11) the blade
    // widens from 0.077 at the foot to 0.11 at 0.83, then narrows to its tip. The blade must be
    // longer than twice `halfWidth`, or the widest point would fall below the foot.
    const std::vector<Vec2> profile{{halfWidth * 0.7f, from}, {halfWidth, to - 2 * halfWidth}, {0, to}};
    // Four sides give a square section, turned here so that its corners face along the axes. It is
    // built as a mesh of its own so that the flattening below acts on the turned square and yields
    // a diamond.
    const MeshPtr square = MeshBuilder().Faceted().At({}, Euler(0, 45, 0)).Lathe(profile, 4).Build();
    mesh.Paint(STEEL).Scaled({1, 1, 0.45f}).Add(*square);
}

MeshPtr Stick() {
    const Vec3 knot{0.04f, 0.42f, 0}, twig{0.2f, 0.62f, 0};
    MeshBuilder mesh;
    // Runs 0.02 past the knot, so that the bent upper part and the twig grow out of solid wood
    // with no crack at the joint.
    mesh.Paint(BARK).Rod({-0.01f, -0.18f, 0}, knot + UP * 0.02f, 0.05f, 0.045f, 5);
    mesh.Rod(knot, {-0.06f, 0.86f, 0}, 0.045f, 0.03f, 5).Rod(knot, twig, 0.035f, 0.02f, 4);
    return mesh.Paint(LEAF)
        .At(twig + Vec3(0.04f, 0.09f, 0), Euler(0, 0, -25))
        .Scaled({0.7f, 1, 0.4f})
        .Sphere(0.12f, 4, 3)
        .Build();
}

MeshPtr Club() {
    MeshBuilder mesh;
    // The profile starts and ends at a radius of 0, which closes the club at both ends.
    mesh.Paint(WOOD).Lathe({{0, -0.2f}, {0.07f, -0.16f}, {0.05f, 0.12f}, {0.17f, 0.66f}, {0.13f, 0.82f}, {0, 0.87f}},
                           6);
    mesh.Paint(STEEL);
    for (int i = 0; i < 6; ++i) {
        // The spikes stand 60 degrees apart, at heights of 0.7 for even and 0.52 for odd numbers.
        // Each starts 0.1 from the axis, inside the wood at both heights, and tapers to a point at
        // 0.26.
        const Vec3 out = Euler(0, 30 + 60.0f * i, 0) * FORWARD, foot = UP * (i % 2 ? 0.52f : 0.7f);
        mesh.Rod(foot + out * 0.1f, foot + out * 0.26f, 0.06f, 0, 3);
    }
    return mesh.Build();
}

MeshPtr Sword() {
    MeshBuilder mesh = Shaft(LEATHER, -0.15f, 0.13f, 0.04f);
    AddBlade(mesh, 0.15f, 1.05f, 0.11f);
    // The guard also hides the join, where the grip stops at 0.13 and the blade starts at 0.15.
    mesh.Paint(GOLD).At(UP * 0.15f).Box({0.38f, 0.075f, 0.11f});
    return mesh.Tinted().At(UP * -0.18f).Sphere(0.07f, 5, 3).Build();
}

MeshPtr Shield() {
    const std::vector<Vec2> outline{{0, -0.42f}, {0.24f, -0.22f}, {0.31f, 0.05f},  {0.31f, 0.29f},
                                    {0, 0.36f},  {-0.31f, 0.29f}, {-0.31f, 0.05f}, {-0.24f, -0.22f}};
    MeshBuilder mesh;
    mesh.Paint(STEEL).At({0, 0, -0.12f}).Extrude(outline, 0.06f);
    // The inner plate is smaller but thicker than the steel one, 0.09 against 0.06, so it stands
    // out from it and leaves the steel visible as a rim.
    mesh.Tinted().At({0, 0, -0.12f}).Scaled({0.8f, 0.82f, 1}).Extrude(outline, 0.09f);
    return mesh.Paint(GOLD).At({0, 0.02f, -0.16f}, Euler(-90, 0, 0)).Dome(0.1f, 6, 2).Build();
}

MeshPtr Axe() {
    MeshBuilder mesh = Shaft(WOOD, -0.2f, 0.95f, 0.045f);
    // The iron head and the steel edge share these three points, so the two outlines meet exactly.
    // Moving a point here moves both.
    const Vec2 heel{0.3f, 0.44f}, toe{0.3f, 1.02f}, middle{0.37f, 0.73f};
    mesh.Paint(IRON).Extrude(
        {{-0.2f, 0.73f}, {-0.05f, 0.63f}, {0.14f, 0.63f}, heel, middle, toe, {0.14f, 0.83f}, {-0.05f, 0.83f}}, 0.11f);
    mesh.Paint(STEEL).Extrude(
        {heel, {0.35f, 0.4f}, {0.46f, 0.58f}, {0.49f, 0.73f}, {0.46f, 0.88f}, {0.35f, 1.06f}, toe, middle}, 0.07f);
    return mesh.Tinted().At(UP * 0.54f).Cylinder(0.065f, 0.12f, 5).Build();
}

MeshPtr Spear() {
    MeshBuilder mesh = Shaft(WOOD, -0.5f, 1.22f, 0.04f);
    AddBlade(mesh, 1.22f, 1.68f, 0.14f);
    // This collar covers the place where the shaft ends and the blade begins, both at 1.22.
    mesh.Paint(GOLD).At(UP * 1.2f).Taper(0.05f, 0.11f, 0.1f, 5);
    return mesh.Tinted()
        .Extrude({{0, 1.12f}, {0, 0.86f}, {-0.42f, 0.88f}, {-0.28f, 0.98f}, {-0.42f, 1.09f}}, 0.03f)
        .Build();
}

MeshPtr Blade() {
    MeshBuilder mesh = Shaft(INK, -0.16f, 0.13f, 0.04f);
    mesh.Paint(STEEL).Extrude({{-0.04f, 0.14f},
                               {0.06f, 0.14f},
                               {0.15f, 0.44f},
                               {0.14f, 0.7f},
                               {0.02f, 0.9f},
                               {-0.2f, 1.02f},
                               {-0.1f, 0.74f},
                               {-0.17f, 0.68f},
                               {-0.03f, 0.46f}},
                              0.055f);
    mesh.Paint(GOLD).At(UP * 0.14f, Euler(0, 0, -12)).Scaled({1, 0.4f, 0.6f}).Sphere(0.15f, 6, 2);
    return mesh.Tinted().At(UP * -0.24f).Cone(0.07f, 0.2f, 4).Build();
}

MeshPtr Hammer() {
    MeshBuilder mesh = Shaft(LEATHER, -0.3f, 0.9f, 0.05f);
    const Vec3 head = UP * 1.0f;
    mesh.Paint(IRON).At(head).RoundedBox({0.66f, 0.38f, 0.38f}, 0.05f);
    // The closing Paint does not affect this box. It sets the colour for what follows: the two end
    // caps and the spike on top.
    mesh.Tinted().At(head).Box({0.16f, 0.42f, 0.42f}).Paint(GOLD);
    for (const float side : {-1.0f, 1.0f})
        mesh.At(head + RIGHT * 0.33f * side).RoundedBox({0.13f, 0.47f, 0.47f}, 0.05f);
    return mesh.At(head + UP * 0.29f).Cone(0.09f, 0.18f, 4).Build();
}

MeshPtr Bow() {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // The limbs mirror each other about the grip at the origin. The string below repeats the
        // tip's coordinates, -0.24 and 0.58, and has to change together with them.
        const Vec3 bend{-0.05f, 0.3f * side, 0}, tip{-0.24f, 0.58f * side, 0};
        mesh.Paint(WOOD).Rod({}, bend, 0.055f, 0.048f, 4).Rod(bend, tip, 0.048f, 0.028f, 4);
        mesh.Paint(GOLD).Rod(tip, tip + Vec3(0.04f, 0.12f * side, 0), 0.04f, 0, 3);
    }
    return mesh.Paint(WHITE).Rod({-0.24f, -0.58f, 0}, {-0.24f, 0.58f, 0}, 0.014f, 0.014f, 3).Build();
}

} // namespace

const std::vector<WeaponModel>& WeaponModels() {
    // Tipped forwards like a relaxed wrist, and half turned so that the outline shows from behind as well.
    static const Quat swung = Euler(108, 0, 0) * Euler(0, -125, 0);
    // In a product of rotations the right-hand one acts first, so each weapon is turned about its
    // own length before it is tipped forwards. The list lives until the program ends, so
    // references to its entries stay valid. The bow has to remain last, because AddBow takes the
    // final entry.
    static const std::vector<WeaponModel> models{
        {"stick", Stick(), swung, Impact::WOOD},
        {"club", Club(), swung, Impact::WOOD},
        {"sword", Sword(), swung, Impact::BLADE},
        {"shield", Shield(), Euler(85, 0, 0) * Euler(0, 200, 0), Impact::BLADE},
        {"axe", Axe(), swung, Impact::BLADE},
        {"spear", Spear(), swung, Impact::BLADE},
        {"blade", Blade(), swung, Impact::BLADE},
        {"hammer", Hammer(), swung, Impact::HEAVY},
        {"bow", Bow(), Euler(90, 0, 0) * Euler(0, -90, 0), Impact::WOOD},
    };
    return models;
}

Object& AddWeaponMesh(Object& hand, const WeaponModel& model) {
    // The child gets the model's pose but no offset, so the origin of the mesh lands on the hand.
    // That is why the builders put the grip there.
    Object& shown = hand.AddChild(std::string(model.m_id), {}, model.m_inHand);
    shown.Add<MeshRenderer>(model.m_mesh);
    return shown;
}

Object& AddBow(Object& hand) {
    return AddWeaponMesh(hand, WeaponModels().back());
}

} // namespace content
