/*
 * Makes the meshes that clothe the humanoid rig, one for each bone, in two outfits and two levels
 * of detail. Shapes are placed relative to their bone's joint, so the animated skeleton can carry
 * them without skinning. BoneMesh builds all the combinations on its first call, with a new Tailor
 * for each bone, and afterwards only looks them up. Surfaces marked as tinted leave their colour
 * to the material, while painted ones bring their own.
 */
#include "content/characters/humanoid_meshes.h"

#include "content/characters/rig.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

const Vec3 HEAD_CENTRE{0, 0.27f, 0.01f};
constexpr float HEAD_RADIUS = 0.3f;
constexpr float TROUSERS_SHADE = 0.62f;
const Colour ARMOUR = Rgb(0xA9BBD3);
const Colour NOSE = Rgb(0xFFAE85);

/// Dresses one bone.
class Tailor {
public:
    Tailor(Outfit outfit, Detail detail) : m_archer(outfit == Outfit::ARCHER), m_full(detail == Detail::FULL) {}

    // The shapes gather in m_mesh, which is not emptied here, so a Tailor is good for one bone
    // only.
    MeshPtr Dress(int bone) {
        switch (bone) {
            case rig::HIPS: Hips(); break;
            case rig::CHEST: Chest(); break;
            case rig::HEAD: Head(); break;
            case rig::LEFT_UPPER_ARM:
            case rig::RIGHT_UPPER_ARM: UpperArm(); break;
            case rig::LEFT_LOWER_ARM:
            case rig::RIGHT_LOWER_ARM: LowerArm(); break;
            case rig::LEFT_UPPER_LEG:
            case rig::RIGHT_UPPER_LEG: UpperLeg(); break;
            default: LowerLeg();
        }
        return m_mesh.Build();
    }

private:
    // Picks a number of sides, rings or pieces by level of detail.
    int Count(int full, int simple) const { return m_full ? full : simple; }

    /// A limb that hangs from a ball at its joint. Its lower end hides in the next ball.
    void Limb(float topRadius, float bottomRadius, float length) {
        // Runs from the lower tip to the top, both on the axis, so the shape is closed. For an
        // upper arm of 0.115, 0.09 and 0.22 it goes from -0.31 to 0.115. Full detail adds a ring
        // to round off the ball.
        std::vector<Vec2> profile{{0, -length - bottomRadius}, {bottomRadius, -length}, {topRadius, topRadius / 4}};
        if (m_full) profile.push_back({topRadius * 0.7f, topRadius * 0.8f});
        profile.push_back({0, topRadius});
        m_mesh.Lathe(profile, Count(9, 5));
    }

    void Hips() {
        const int sides = Count(12, 7);
        m_mesh.Tinted(0.85f).Lathe({{0, -0.14f}, {0.29f, -0.1f}, {0.25f, 0.08f}, {0, 0.26f}}, sides);
        m_mesh.Paint(LEATHER).Lathe({{0.28f, 0.03f}, {0.285f, 0.13f}, {0.2f, 0.14f}}, sides);
        if (!m_full) return;
        m_mesh.Paint(GOLD).At({0, 0.085f, 0.265f}).Box({0.13f, 0.11f, 0.04f});
    }

    void Chest() {
        m_mesh.Tinted();
        if (m_full) {
            m_mesh.Lathe({{0, -0.12f}, {0.24f, -0.02f}, {0.3f, 0.14f}, {0.3f, 0.3f}, {0.22f, 0.43f}, {0, 0.5f}}, 12);
            m_mesh.Paint(m_archer ? LEATHER : IRON).At({0, 0.42f, 0}).Torus(0.19f, 0.055f, 10, 4);
        } else {
            m_mesh.Lathe({{0, -0.12f}, {0.28f, 0.02f}, {0.31f, 0.34f}, {0, 0.54f}}, 7);
        }
        // Archers carry a quiver and skip the buttons below.
        if (m_archer) return Quiver();
        for (int i = 0; m_full && i < 2; ++i) {
            m_mesh.Paint(GOLD).At({0, 0.15f + 0.13f * i, 0.285f}).Sphere(0.04f, 6, 3);
        }
    }

    void Quiver() {
        const Vec3 foot{-0.14f, -0.08f, -0.33f}, mouth{0.18f, 0.38f, -0.38f};
        m_mesh.Paint(LEATHER).Rod(foot, mouth, 0.07f, 0.1f, Count(8, 4)).Paint(WHITE);
        for (int i = 0; i < Count(3, 1); ++i) {
            // A three-sided spike that widens from nothing to 0.06. Each is offset a little
            // differently, so that full detail shows a fan of three.
            m_mesh.Rod(mouth, mouth + Vec3(0.16f - 0.04f * i, 0.19f + 0.02f * i, i == 1 ? -0.1f : 0), 0, 0.06f, 3);
        }
    }

    void Head() {
        m_mesh.Paint(SKIN).At(HEAD_CENTRE).Sphere(HEAD_RADIUS, Count(14, 7), Count(8, 4));
        Face();
        m_archer ? Hood() : Helmet();
    }

    /// Places the next shape on the skin, facing out along +z.
    MeshBuilder& OnFace(float pitch, float yaw, float roll = 0, float lift = 0) {
        // The turn both moves the shape around the head and tilts it to match. A positive pitch
        // goes down: brows at -12, eyes at 3, nose at 17, mouth at 36. A negative lift sinks the
        // shape into the skin.
        const Quat turn = Euler(pitch, yaw, roll);
        return m_mesh.At(HEAD_CENTRE + turn * FORWARD * (HEAD_RADIUS + lift), turn);
    }

    void Face() {
        for (const float side : {-1.0f, 1.0f}) {
            if (!m_full) {
                const Quat turn = Euler(2, 21 * side, 0);
                // The extra quarter turn makes the flat disc face outwards. It also lays the
                // disc's z along the face's height, so the scale of 1.5 makes the eye taller.
                m_mesh.Paint(INK).At(HEAD_CENTRE + turn * FORWARD * 0.295f, turn * Euler(90, 0, 0));
                m_mesh.Scaled({1, 1, 1.5f}).Disc(0.045f, 6);
                continue;
            }
            OnFace(3, 22 * side, 0, -0.01f).Paint(WHITE).Scaled({1, 1.15f, 0.4f}).Sphere(0.075f, 8, 5);
            // The flattened pupil reaches 0.028 above the skin and the white only 0.02, so the two
            // do not fight for the same surface. At 19 degrees against 22 it also sits a little
            // towards the nose.
            OnFace(4, 19 * side, 0, 0.012f).Paint(INK).Scaled({1, 1.25f, 0.4f}).Sphere(0.04f, 6, 4);
            OnFace(-12, 22 * side, 17 * side, 0.012f).Paint(LEATHER).Box({0.15f, 0.04f, 0.035f});
        }
        if (!m_full) return;
        OnFace(17, 0).Paint(NOSE).Sphere(0.05f, 7, 4);
        OnFace(36, 0, 0, -0.008f).Paint(INK).Scaled({1, 0.4f, 0.3f}).Sphere(0.065f, 6, 4);
    }

    void Helmet() {
        const int sides = Count(14, 7);
        // Built upright around the origin in a builder of its own, so that dome, brim and plume
        // tilt back together when added to the head.
        MeshBuilder helmet;
        helmet.Scaled({1, 0.88f, 1}).Dome(0.325f, sides, Count(4, 2));
        helmet.Paint(ARMOUR).Lathe({{0.27f, -0.03f}, {0.375f, -0.03f}, {0.31f, 0.06f}}, sides);
        if (m_full) {
            helmet.Paint(GOLD).At({0, 0.29f, -0.05f}, Euler(-18, 0, 0)).Scaled({0.3f, 0.62f, 1}).Sphere(0.2f, 8, 5);
        } else {
            helmet.Paint(GOLD).At({0, 0.29f, -0.05f}, Euler(-18, 0, 0)).Scaled({0.4f, 0.7f, 1.2f}).Sphere(0.2f, 4, 3);
        }
        m_mesh.Tinted().At(HEAD_CENTRE + Vec3(0, 0.075f, -0.02f), Euler(-14, 0, 0)).Add(*helmet.Build());
    }

    void Hood() {
        // Spun about an axis that runs from the point at the back to the opening around the face.
        std::vector<Vec2> profile{{0, -0.62f}, {0.24f, -0.29f}, {0.36f, 0}, {0.3f, 0.2f}};
        if (m_full)
            profile = {{0, -0.66f}, {0.1f, -0.44f}, {0.27f, -0.25f}, {0.35f, -0.04f}, {0.34f, 0.1f}, {0.29f, 0.21f}};
        // Tips the axis so that the opening faces forwards and slightly down, and the point trails
        // behind and above the head.
        const Quat turn = Euler(108, 0, 0);
        m_mesh.Tinted().At(HEAD_CENTRE, turn).Lathe(profile, Count(14, 7));
        // A darker lining that starts from the last point of whichever profile was chosen, so it
        // always meets the rim.
        m_mesh.Tinted(TROUSERS_SHADE).At(HEAD_CENTRE, turn).Lathe({profile.back(), {0.2f, 0.15f}}, Count(14, 7));
    }

    void UpperArm() {
        m_mesh.Tinted();
        Limb(0.115f, 0.09f, 0.22f);
        if (m_full && !m_archer) m_mesh.Paint(ARMOUR).At({0, -0.005f, 0}).Sphere(0.135f, 9, 5);
    }

    void LowerArm() {
        m_mesh.Tinted();
        if (m_full) {
            Limb(0.092f, 0.085f, 0.14f);
        } else {
            m_mesh.Lathe({{0.08f, -0.2f}, {0.095f, 0.02f}, {0, 0.09f}}, 5);
        }
        m_mesh.Paint(SKIN).At(rig::HAND).Sphere(0.115f, Count(9, 5), Count(5, 3));
    }

    void UpperLeg() {
        m_mesh.Tinted(TROUSERS_SHADE);
        Limb(0.125f, 0.105f, 0.24f);
    }

    void LowerLeg() {
        m_mesh.Paint(LEATHER).Lathe({{0.1f, -0.26f}, {0.12f, 0.02f}, {0, 0.11f}}, Count(9, 5));
        m_mesh.At({0, -0.32f, 0.05f}).Scaled({1, 1.25f, 1.45f}).Dome(0.135f, Count(9, 5), Count(3, 2));
        // The sole. Mirroring y turns the disc to face down, and its radius and stretch have to
        // match the dome that it closes.
        m_mesh.At({0, -0.32f, 0.05f}).Scaled({1, -1, 1.45f}).Disc(0.135f, Count(9, 5));
    }

    bool m_archer;
    bool m_full;
    MeshBuilder m_mesh;
};

} // namespace

const MeshPtr& ChampionHorns() {
    static const MeshPtr HORNS = [] {
        MeshBuilder mesh;
        for (const float side : {-1.0f, 1.0f}) {
            // Each part starts where the one before it ends, with the same radius. On the positive
            // side the horn runs from (0.27, 0.43) through (0.47, 0.53) to a tip at (0.53, 0.80),
            // in the head bone's space.
            const Vec3 root = HEAD_CENTRE + Vec3(0.27f * side, 0.16f, 0);
            const Vec3 bend = root + Vec3(0.2f * side, 0.1f, 0.04f);
            const Vec3 tip = bend + Vec3(0.06f * side, 0.27f, 0.06f);
            mesh.Paint(DUST).Rod(root, bend, 0.095f, 0.07f, 7).Rod(bend, tip, 0.07f, 0, 7);
            mesh.Paint(GOLD).At(root).Sphere(0.1f, 7, 4);
        }
        // A ridge of gold from brow to nape, in place of the plume.
        mesh.Paint(GOLD).At(HEAD_CENTRE + Vec3(0, 0.4f, -0.03f), Euler(-14, 0, 0)).Scaled({0.35f, 0.6f, 1.6f});
        mesh.Sphere(0.16f, 8, 5);
        return mesh.Build();
    }();
    return HORNS;
}

const MeshPtr& BoneMesh(Outfit outfit, int bone, Detail detail) {
    using Wardrobe = std::array<MeshPtr, rig::BONE_COUNT>;
    const auto make = [](Outfit outfit, Detail detail) {
        Wardrobe meshes;
        for (int bone = 0; bone < rig::BONE_COUNT; ++bone) meshes[bone] = Tailor(outfit, detail).Dress(bone);
        // The two sides share their meshes, and so their draw calls.
        for (const int left : {rig::LEFT_UPPER_ARM, rig::LEFT_LOWER_ARM, rig::LEFT_UPPER_LEG, rig::LEFT_LOWER_LEG}) {
            // Relies on the right-hand bones following in the same order as the left ones, at one
            // constant distance. The right-hand meshes made above are dropped.
            meshes[left + rig::RIGHT_UPPER_ARM - rig::LEFT_UPPER_ARM] = meshes[left];
        }
        return meshes;
    };
    static const Wardrobe wardrobes[2][2] = {
        {make(Outfit::SOLDIER, Detail::FULL), make(Outfit::SOLDIER, Detail::SIMPLE)},
        {make(Outfit::ARCHER, Detail::FULL), make(Outfit::ARCHER, Detail::SIMPLE)},
    };
    // The enumerators' values are the indices, so their order has to match the table above.
    // Nothing checks the bone, which must be from 0 to below BONE_COUNT. The reference stays
    // valid, as the table is static.
    return wardrobes[static_cast<int>(outfit)][static_cast<int>(detail)][bone];
}

} // namespace content
