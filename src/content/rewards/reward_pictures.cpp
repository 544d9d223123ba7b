/*
 * Models small props from primitive shapes and renders each to a bitmap. The helpers paint and
 * place parts in a MeshBuilder, and Draw or DrawMeshIcon turns the finished mesh into a picture.
 * Each public function keeps its bitmap in a function-local static, so the modelling and drawing
 * run on the first call and later calls return the same pointer. The front of a model faces -z.
 */
#include "content/rewards/reward_pictures.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_icon.h"

namespace content {
namespace {

using engine::Euler;
using engine::MeshBuilder;
using engine::Vec3;

const engine::Colour PLANKS = engine::Rgb(0xC9763A);
const engine::Colour BRASS = engine::Rgb(0xFFC933);
const engine::Colour PALE_BRASS = engine::Rgb(0xFFE27A);

// Chest and Lid both measure from this, but the vault radii in Lid are plain numbers: 0.5 is half
// of the depth of 1, so a new depth needs new radii.
const Vec3 CHEST_SIZE{1.5f, 0.72f, 1};
constexpr float BAND_X = 0.58f;

/// From a little above and to one side.
engine::BitmapPtr Draw(const MeshBuilder& model, float pitch = -16, float yaw = 20) {
    return engine::DrawMeshIcon(
        *model.Build(), {.m_size = 256, .m_rotation = Euler(pitch, 0, 0) * Euler(0, yaw, 0), .m_outlineWidth = 5});
}

/// A half barrel that lies along x.
void AddVault(MeshBuilder& mesh, Vec3 centre, float radius, float length) {
    constexpr int SIDES = 8;
    std::vector<engine::Vec2> arch;
    // Nine points, both ends included, so that the arch closes on its base line. With a radius of
    // 0.5 it runs from (0.5, 0) over (0, 0.45) to (-0.5, 0).
    for (int i = 0; i <= SIDES; ++i) {
        const float angle = engine::PI * static_cast<float>(i) / SIDES;
        arch.emplace_back(radius * std::cos(angle), 0.9f * radius * std::sin(angle));
    }
    mesh.At(centre, Euler(0, 90, 0)).Extrude(arch, length);
}

/// With its hinge at the origin.
engine::MeshPtr Lid() {
    // The lid reaches from the hinge at z = 0 to z = -1, so a turn about x swings its front edge.
    const Vec3 centre{0, 0, -CHEST_SIZE.z / 2};
    MeshBuilder lid;
    AddVault(lid.Paint(PLANKS), centre, 0.5f, CHEST_SIZE.x);
    lid.Paint(BRASS);
    for (const float x : {-BAND_X, BAND_X}) AddVault(lid, centre + Vec3(x, 0, 0), 0.55f, 0.22f);
    lid.At(centre).RoundedBox({CHEST_SIZE.x + 0.08f, 0.12f, CHEST_SIZE.z + 0.1f}, 0.03f);
    // The lining reaches down to -0.07 and the brass rim to -0.06, so the leather shows by 0.01
    // when the lid is open.
    lid.Paint(palette::LEATHER).At(centre - Vec3(0, 0.02f, 0)).Box({CHEST_SIZE.x - 0.2f, 0.1f, CHEST_SIZE.z - 0.2f});
    return lid.Build();
}

// `lidAngle` is in degrees: 0 is shut, and 95 leans a little past upright. It gives the builder
// and not a mesh, so that a caller can add contents before drawing.
MeshBuilder Chest(float lidAngle) {
    const float top = CHEST_SIZE.y / 2, front = -CHEST_SIZE.z / 2;
    MeshBuilder chest;
    chest.Paint(PLANKS).RoundedBox(CHEST_SIZE, 0.04f).Paint(BRASS);
    for (const float x : {-BAND_X, BAND_X}) chest.At({x, 0, 0}).RoundedBox({0.22f, 0.76f, 1.1f}, 0.03f);
    chest.At({0, -top, 0}).RoundedBox({CHEST_SIZE.x + 0.08f, 0.12f, CHEST_SIZE.z + 0.1f}, 0.03f);
    chest.Paint(PALE_BRASS).At({0, top - 0.1f, front - 0.06f}).RoundedBox({0.38f, 0.44f, 0.12f}, 0.05f);
    chest.Paint(palette::INK).At({0, top - 0.06f, front - 0.12f}).Sphere(0.07f);
    chest.At({0, top - 0.16f, front - 0.12f}).Box({0.06f, 0.16f, 0.04f});
    // The hinge is the top back edge of the body. The lift of 0.04 puts the rim's underside at
    // 0.34, just below the body's top at 0.36, which leaves no gap.
    chest.At({0, top + 0.04f, -front}, Euler(lidAngle, 0, 0)).Add(*Lid());
    return chest;
}

void AddCoinStack(MeshBuilder& mesh, Vec3 base, int coins) {
    for (int i = 0; i < coins; ++i) {
        const Vec3 centre = base + Vec3(i % 2 ? 0.03f : -0.02f, 0.15f * static_cast<float>(i), 0);
        mesh.Paint(i % 2 ? BRASS : palette::GOLD).At(centre).Cylinder(0.4f, 0.13f, 18);
        mesh.Paint(PALE_BRASS).At(centre).Cylinder(0.29f, 0.14f, 18);
    }
}

} // namespace

engine::BitmapPtr ClosedChestPicture() {
    static const auto PICTURE = Draw(Chest(0));
    return PICTURE;
}

// The treasure is a flattened dome on the body's top. Its half widths, 0.7 by 0.45, stay inside
// the chest's 0.75 by 0.5.
engine::BitmapPtr OpenChestPicture() {
    static const auto PICTURE =
        Draw(Chest(95).Paint(PALE_BRASS).At({0, CHEST_SIZE.y / 2, 0}).Scaled({1.4f, 0.55f, 0.9f}).Faceted().Dome(0.5f));
    return PICTURE;
}

engine::BitmapPtr CoinPilePicture() {
    static const auto PICTURE = [] {
        MeshBuilder pile;
        // The tallest stack stands at the back and the lowest in front, so that none hides
        // another.
        AddCoinStack(pile, {0, 0, 0.5f}, 8);
        AddCoinStack(pile, {-0.72f, 0, 0.1f}, 5);
        AddCoinStack(pile, {0.74f, 0, 0.15f}, 4);
        AddCoinStack(pile, {0.08f, 0, -0.45f}, 2);
        return Draw(pile, -24, 0);
    }();
    return PICTURE;
}

engine::BitmapPtr KeyPicture() {
    static const auto PICTURE = [] {
        MeshBuilder key;
        key.Paint(BRASS).At({0, 0.55f, 0}, Euler(90, 0, 0)).Torus(0.32f, 0.14f, 20, 8);
        key.At({0, -0.35f, 0}).Capsule(0.12f, 1.3f, 10, 3);
        for (const float y : {-0.48f, -0.8f}) key.At({0.22f, y, 0}).RoundedBox({0.4f, 0.19f, 0.16f}, 0.04f);
        key.Paint(PALE_BRASS).At({0, 0.06f, 0}).Torus(0.12f, 0.08f, 12, 6);
        return engine::DrawMeshIcon(*key.Build(), {.m_rotation = Euler(0, 0, 45), .m_outlineWidth = 7});
    }();
    return PICTURE;
}

} // namespace content
