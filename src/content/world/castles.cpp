/*
 * Builds a castle behind a gate at the origin, with its front towards -z. BuildCastle has a Mason
 * put the stonework into one MeshBuilder, so it ends up as a single mesh on the root, while
 * AddFlag is called on the root as the towers go up. Both plans share one layout, and m_round
 * decides the number of sides, some heights and which towers get roofs. The colliders are three
 * plain boxes made from the same constants, not from the mesh. The king is left to the Castle
 * component, which gets a builder and a place for him.
 */
#include "content/world/castles.h"

#include <cmath>

#include "battle/castle/castle.h"
#include "battle/layers.h"
#include "content/camera/cameras.h"
#include "content/palette.h"
#include "content/world/king.h"
#include "content/world/props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

constexpr float HALF_WIDTH = 10;
constexpr float DEPTH = 24;
constexpr float WALL_HEIGHT = 4.6f;
constexpr float WALL_THICKNESS = 1.8f;
constexpr float GATE_RADIUS = 2.1f;
/// Where the gate's arch springs from.
constexpr float GATE_SHOULDER = 2.3f;
// The arch peaks at GATE_SHOULDER + GATE_RADIUS = 4.4, so this has to stay above that to leave
// wall over the gate.
constexpr float GATEHOUSE_HEIGHT = 6.2f;
constexpr float GATEHOUSE_DEPTH = 3;
constexpr float GATE_TOWER_X = 4.1f;
/// The army makes for a door 18 m short of the centre, which this puts just outside the gate.
constexpr float CENTRE_Z = 17;
// The king's spawn point as well as the place of the balcony mesh. The block over the gate in
// AddColliders takes its top from the same height.
const Vec3 BALCONY{0, GATEHOUSE_HEIGHT + 0.15f, -0.75f};
const Colour WINDOW = Rgb(0x3B3560);

/// An (x, y) arch, from its right foot over to its left.
std::vector<Vec2> Arch(float radius, float shoulder, int steps) {
    // The feet go 0.1 below the base line so that no gap shows there. With 4 steps the outline has
    // 7 points: two feet and five on the curve. Gatehouse relies on the order from right to left.
    std::vector<Vec2> outline{{radius, -0.1f}};
    for (int i = 0; i <= steps; ++i) {
        outline.emplace_back(radius * std::cos(PI * i / steps), shoulder + radius * std::sin(PI * i / steps));
    }
    outline.emplace_back(-radius, -0.1f);
    return outline;
}

/// Builds one castle's stonework and hoists its flags.
class Mason {
public:
    Mason(Object& root, const CastleStyle& style, CastlePlan plan)
        : m_root(root), m_style(style), m_round(plan == CastlePlan::PALACE) {}

    MeshPtr Build() {
        Gatehouse();
        // Mirrors the front and side walls, their towers and the banners. The side walls run 22.5
        // m back from the front corners, and the rear wall, which has no mirror image, follows the
        // loop.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 front(HALF_WIDTH * side, 0, 1.5f), back(HALF_WIDTH * side, 0, DEPTH);
            Wall({GATE_TOWER_X * side, 0, 1.5f}, front);
            Wall(front, back);
            Tower({GATE_TOWER_X * side, 0, 1}, 1.55f, 8.2f, m_round);
            // The front corners have a roof in both plans. The other towers here pass m_round, so
            // in a fort they get battlements.
            Tower(front, 2.1f, m_round ? 6.8f : 7.4f, true);
            Tower(back, 2.1f, 9, m_round);
            Banner({GATE_TOWER_X * side, 5.4f, -0.58f});
        }
        Wall({-HALF_WIDTH, 0, DEPTH}, {HALF_WIDTH, 0, DEPTH});
        Keep();
        // The courtyard's paving runs from z 1.5 to 24.5. It is 0.12 thick around y -0.05, which
        // leaves its top 0.01 above zero.
        m_mesh.Paint(m_style.m_trim).At({0, -0.05f, DEPTH / 2 + 1}).Box({2 * HALF_WIDTH, 0.12f, DEPTH - 1});
        return m_mesh.Build();
    }

private:
    Colour Capping() const { return m_style.m_snowy ? WHITE : m_style.m_stone; }

    // The box is 0.8 high around a centre 0.35 up, so it sinks 0.05 into whatever it stands on.
    void Merlon(Vec3 foot, Quat turn) { m_mesh.Paint(Capping()).At(foot + UP * 0.35f, turn).Box({0.85f, 0.8f, 0.5f}); }

    void Window(Vec3 foot, float size = 1) {
        m_mesh.Paint(m_style.m_snowy ? GOLD : WINDOW).At(foot).Scaled(size).Extrude(Arch(0.3f, 0.65f, 4), 0.3f);
    }

    void Banner(Vec3 top) {
        m_mesh.Paint(ROYAL).At(top).Extrude({{-0.6f, 0}, {0.6f, 0}, {0.6f, -2.1f}, {0, -2.7f}, {-0.6f, -2.1f}}, 0.1f);
        m_mesh.Paint(GOLD).At(top).Box({1.5f, 0.14f, 0.2f}).At(top + Vec3(0, -1.45f, -0.05f));
        m_mesh.Extrude(
            {{-0.33f, 0}, {0.33f, 0}, {0.42f, 0.6f}, {0.18f, 0.33f}, {0, 0.7f}, {-0.18f, 0.33f}, {-0.42f, 0.6f}}, 0.1f);
    }

    void Wall(Vec3 from, Vec3 to) {
        const float length = glm::distance(from, to);
        const Vec3 middle = (from + to) / 2.0f;
        // Looking along the wall and then turning by 90 degrees lays the box's x axis along the
        // wall. Its z axis then points across, which is what the next steps use.
        const Quat turn = LookRotation(to - from) * Euler(0, 90, 0);
        m_mesh.Paint(m_style.m_stone)
            .At(middle + UP * (WALL_HEIGHT / 2), turn)
            .Box({length, WALL_HEIGHT, WALL_THICKNESS});
        for (const float y : {0.2f, WALL_HEIGHT}) {
            m_mesh.Paint(m_style.m_trim).At(middle + UP * y, turn).Box({length, 0.6f, WALL_THICKNESS + 0.4f});
        }
        const Vec3 across = turn * FORWARD;
        // The sign is taken against the castle's middle, so the caller may give the two ends in
        // either order. For the wall at x = -10, the middle less (0, 0, 12) is (-10, 0, 0.75),
        // which gives an offset of -0.9 in x, the wall's outer face.
        const Vec3 outwards =
            across * glm::sign(glm::dot(across, middle - FORWARD * (DEPTH / 2))) * (WALL_THICKNESS / 2);
        // Leaves about 2 m bare at both ends, where the towers stand. A front wall is 5.9 long and
        // gets merlons at 2.1 and 3.5; the next, at 4.9, is past the limit of 3.9.
        for (float along = 2.1f; along < length - 2; along += 1.4f) {
            Merlon(glm::mix(from, to, along / length) + outwards + UP * (WALL_HEIGHT + 0.3f), turn);
        }
        // Scatters bricks without a random generator, so a wall looks the same each time. A length
        // of 5.9 gives five, at shares 0.3, 0.67, 0.04, 0.41 and 0.78 of the wall, in rows 1.1,
        // 1.9, 2.7, 3.5 and 1.1 m up.
        for (int brick = 0; brick < length * 0.8f; ++brick) {
            const Vec3 place = glm::mix(from, to, std::fmod(brick * 0.37f + 0.3f, 1.0f)) + outwards;
            m_mesh.Paint(Shade(m_style.m_stone, 0.92f))
                .At(place + UP * (1.1f + brick % 4 * 0.8f), turn)
                .Box({0.9f, 0.42f, 0.14f});
        }
    }

    /// A square tower is `radius` to the middle of each side.
    void Tower(Vec3 foot, float radius, float height, bool roofed) {
        const int sides = m_round ? 12 : 4;
        // Lathe measures to the corners, so a square tower needs its radius times the root of 2:
        // 1.55 becomes about 2.19. A round one uses the radius as it is.
        const float reach = m_round ? radius : radius * std::sqrt(2.0f);
        m_mesh.Faceted(!m_round).Paint(m_style.m_stone).At(foot).Lathe({{reach, 0}, {reach, height}}, sides);
        m_mesh.Paint(m_style.m_trim)
            .At(foot)
            .Lathe({{reach * 1.14f, -0.1f}, {reach * 1.12f, 0.7f}, {reach, 0.9f}}, sides);
        const Vec2 rim(reach * 1.17f, height);
        // Flares out to the rim over 0.45 m, then runs in to the axis, which closes the tower's
        // top.
        m_mesh.At(foot).Lathe(
            {{reach, height - 1}, {rim.x, height - 0.55f}, {rim.x, height - 0.55f}, rim, rim, {0, height}}, sides);
        Window(foot + Vec3(0, height - 2.3f, 0.1f - radius));

        const Vec3 top = foot + UP * height;
        // Roof puts up its own flag, so a roofed tower leaves here, before the battlements and the
        // flag on the flat top.
        if (roofed) return Roof(top, reach, radius, sides);
        for (int side = 0; side < 4; ++side) {
            const Quat turn = Euler(0, 90.0f * side, 0);
            for (const float x : {-0.72f, 0.72f}) Merlon(top + turn * Vec3(radius * x, 0, radius), turn);
        }
        AddFlag(m_root, top, 3.2f, GOLD);
    }

    void Roof(Vec3 eaves, float reach, float radius, int sides) {
        const Vec3 size(reach, m_round ? radius : radius * 0.75f, reach);
        std::vector<Vec2> profile = m_style.m_roofProfile;
        // Runs from the axis out to the first point, which closes the roof from below. The style's
        // profile must have at least one point; after this the second last point, read for the
        // snow, exists too.
        profile.insert(profile.begin(), {{0, 0}, profile.front()});
        m_mesh.Paint(m_style.m_roof).At(eaves).Scaled(size).Lathe(profile, sides);
        const Vec2 tip = profile.back();
        if (m_style.m_snowy) {
            const Vec2 snowLine = profile[profile.size() - 2];
            m_mesh.Paint(WHITE).At(eaves).Scaled(size).Lathe({snowLine, snowLine + Vec2(0.07f, 0), tip + Vec2(0, 0.1f)},
                                                             sides);
        }
        // The profile is in units of the tower's size. A tip at 2.2 on a round tower of radius 2.1
        // is 4.62 above the eaves, and the flag starts 0.3 lower, inside the tip.
        AddFlag(m_root, eaves + UP * (tip.y * size.y - 0.3f), 1.7f, GOLD);
    }

    void Gatehouse() {
        // Joins the two outlines into one ring. Both must run from right to left: the outer one is
        // walked backwards, so the ring goes over the opening and returns around the outside,
        // leaving the gate open at the bottom.
        const auto around = [](std::vector<Vec2> opening, const std::vector<Vec2>& outside) {
            opening.insert(opening.end(), outside.rbegin(), outside.rend());
            return opening;
        };
        const std::vector<Vec2> gate = Arch(GATE_RADIUS, GATE_SHOULDER, 8);
        const float x = GATE_TOWER_X, y = GATEHOUSE_HEIGHT;
        m_mesh.Paint(m_style.m_stone).At(FORWARD * (GATEHOUSE_DEPTH / 2));
        m_mesh.Extrude(around(gate, {{x, -0.1f}, {x, y}, {-x, y}, {-x, -0.1f}}), GATEHOUSE_DEPTH);
        m_mesh.Paint(m_style.m_trim);
        // The frame laps 0.05 into the opening and 0.45 over the stone, so its edge does not
        // coincide with the gate's.
        m_mesh.Extrude(around(Arch(GATE_RADIUS - 0.05f, GATE_SHOULDER, 8), Arch(GATE_RADIUS + 0.45f, GATE_SHOULDER, 8)),
                       0.5f);
        m_mesh.At({0, y - 0.2f, GATEHOUSE_DEPTH / 2}).Box({2 * x, 0.5f, GATEHOUSE_DEPTH + 0.5f});
        for (const float side : {-1.0f, 1.0f}) {
            Merlon({1.95f * side, y, 0}, NO_ROTATION);
            // The doors stand open inside the passage.
            m_mesh.Paint(WOOD)
                .At({(GATE_RADIUS - 0.25f) * side, 1.45f, 1.3f}, Euler(0, -10 * side, 0))
                .Box({0.2f, 3, 2});
        }
        for (const float merlon : {-2.1f, -0.7f, 0.7f, 2.1f}) Merlon({merlon, y, GATEHOUSE_DEPTH}, NO_ROTATION);
        // A raised portcullis: five bars from x -1.24 to 1.24, whose points hang down to 3.1,
        // below the arch's peak of 4.4.
        for (int bar = -2; bar <= 2; ++bar) {
            m_mesh.Paint(IRON).Rod({bar * 0.62f, 4.6f, 0.45f}, {bar * 0.62f, 3.1f, 0.45f}, 0.12f, 0.04f, 4);
        }
        m_mesh.At({0, 3.65f, 0.45f}).Box({3.6f, 0.12f, 0.12f});

        m_mesh.Paint(m_style.m_trim).At(BALCONY + FORWARD * 0.3f).Lathe({{0, -1.3f}, {1.15f, -0.4f}}, 12);
        m_mesh.Paint(GOLD).At(BALCONY + Vec3(0, -0.22f, 0.3f)).Cylinder(1.25f, 0.36f, 12);
        m_mesh.Paint(ROYAL).At(BALCONY + Vec3(0, -0.02f, 0.3f)).Disc(1.08f, 12);
    }

    void Keep() {
        const Vec3 foot(0, 0, DEPTH - 1.5f);
        const float height = m_round ? 10 : 12;
        m_mesh.Paint(m_style.m_stone).At(foot + UP * (height / 2)).Box({9, height, 5});
        m_mesh.Paint(m_style.m_trim).At(foot + UP * height).Box({9.6f, 0.6f, 5.6f});
        m_mesh.Paint(WOOD).At(foot - FORWARD * 2.5f).Extrude(Arch(1.3f, 2, 6), 0.3f);
        for (const float x : {-2.1f, 0.0f, 2.1f}) Window(foot + Vec3(x, height - 2.6f, -2.45f), 1.5f);
        Tower(foot + UP * height, 2.4f, m_round ? 6.5f : 4.5f, true);
        // These start on the ground beside the keep, not on its roof, and so stand 2.5 m higher
        // than it.
        for (const float side : {-1.0f, 1.0f}) Tower(foot + Vec3(4.6f * side, 0, -2), 1.3f, height + 2.5f, m_round);
    }

    Object& m_root;
    const CastleStyle& m_style;
    bool m_round;
    MeshBuilder m_mesh;
};

/// The front wall funnels the army into the gate, and the king has something to stand on.
void AddColliders(Object& root) {
    const auto solid = [&](Vec3 size, Vec3 centre) {
        Object& object = root.AddChild("Solid");
        object.SetLayer(Layer::FLOOR);
        object.Add<Collider>(Shape::Box(size, centre));
    };
    // This is 9.9, so each block runs from the gate's edge at x 2.1 out to 12, past the corner
    // tower's centre at 10.
    const float width = HALF_WIDTH + 2 - GATE_RADIUS;
    for (const float side : {-1.0f, 1.0f}) {
        solid({width, GATEHOUSE_HEIGHT, 3.4f}, {(GATE_RADIUS + width / 2) * side, GATEHOUSE_HEIGHT / 2, 1.2f});
    }
    // Spans y from 4.75 to 6.35. The top is level with BALCONY, and the underside clears the
    // arch's peak at 4.4, so the gate stays passable.
    solid({2 * GATE_RADIUS, 1.6f, 4}, {0, BALCONY.y - 0.8f, 1});
}

} // namespace

void BuildCastle(Object& root, const CastleStyle& style, CastlePlan plan) {
    // The Mason holds the style by reference and is gone after this statement; the finished mesh
    // is what remains.
    root.Add<MeshRenderer>(Mason(root, style, plan).Build());
    AddColliders(root);

    auto& castle = root.Add<Castle>();
    castle.m_castleKing = BuildKing;
    castle.m_kingSpawnTransform = root.AddChild("KingSpawn", BALCONY);
    castle.m_centerOfCastle = root.AddChild("Centre", FORWARD * CENTRE_Z);
    AddCastleEnd(castle);
}

} // namespace content
