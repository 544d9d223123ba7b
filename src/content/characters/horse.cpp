/*
 * Models a low-polygon horse and animates it with two looping clips, one for standing and one for
 * galloping. AddHorse hangs the parts in a tree below the given object, and the clips find them by
 * paths such as "Body/FrontLeft/Shin", so a part's name has to change in both places. Meshes and
 * the animator's controller are built on the first call and shared by later horses. A gallop is
 * made of cosine swings that differ in middle, reach and phase.
 */
#include "content/characters/horse.h"

#include "content/characters/humanoid_clips.h"
#include "content/effects/particles.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

const Colour COAT = Rgb(0xB5713A);
const Colour MANE = Rgb(0x4A2E1C);
const Colour MUZZLE = Rgb(0xF3D9B4);
const Vec3 BODY_CENTRE{0, 0.92f, 0};
// The leg adds up to the body's height: 0.92 less 0.14 to the joint, 0.38 of thigh and 0.4 of shin
// leaves 0, the ground. Change one and the hooves sink or float.
constexpr float THIGH_LENGTH = 0.38f;

// The name serves both as the child's name and as a step in the clips' paths. The joint is
// relative to the centre of the body, and the sign of its z tells front legs from hind ones.
struct Leg {
    const char* m_name;
    Vec3 m_joint;
    /// Where in a stride it reaches furthest forwards, from 0 to 1.
    float m_phase;
};
// The hind pair reaches forwards first, its legs 0.12 of a stride apart, and the front pair
// follows 0.48 later.
const Leg LEGS[] = {{"FrontLeft", {-0.21f, -0.14f, 0.5f}, 0.62f},
                    {"FrontRight", {0.21f, -0.14f, 0.5f}, 0.74f},
                    {"HindLeft", {-0.22f, -0.14f, -0.52f}, 0.14f},
                    {"HindRight", {0.22f, -0.14f, -0.52f}, 0.26f}};

MeshPtr BodyMesh() {
    // Tips a shape's upright axis over to run along z, from tail to head.
    const Quat lengthways = Euler(90, 0, 0);
    MeshBuilder mesh;
    mesh.Paint(COAT).At({}, lengthways).Capsule(0.37f, 1.7f, 10, 3);
    // The tinted cloth has a radius of 0.4 against the coat's 0.37, so it shows all round. The
    // gold bands sit on its two ends, at 0.43 either way.
    mesh.Tinted().At({}, lengthways).Cylinder(0.4f, 0.86f, 10).Paint(GOLD);
    for (const float z : {-0.43f, 0.43f}) mesh.At(FORWARD * z, lengthways).Cylinder(0.41f, 0.07f, 10);
    return mesh.Paint(LEATHER).At({0, 0.38f, -0.03f}).RoundedBox({0.46f, 0.14f, 0.62f}, 0.05f).Build();
}

MeshPtr NeckMesh() {
    const Vec3 skull{0, 0.68f, 0.4f}, nose{0, 0.5f, 0.84f};
    MeshBuilder mesh;
    mesh.Paint(COAT).Rod({}, skull, 0.28f, 0.19f, 8).At(skull).Sphere(0.26f, 9, 5).Rod(skull, nose, 0.23f, 0.17f, 8);
    mesh.Paint(MUZZLE).At(nose).Sphere(0.21f, 8, 5);
    // The strap covers the muzzle from 0.5 to 0.62 of its length and stands about 0.02 proud of
    // it.
    mesh.Paint(LEATHER).Rod(glm::mix(skull, nose, 0.5f), glm::mix(skull, nose, 0.62f), 0.22f, 0.215f, 8);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 out = RIGHT * side;
        mesh.Paint(COAT).Rod(skull + out * 0.12f + UP * 0.16f, skull + out * 0.19f + UP * 0.44f, 0.085f, 0, 4);
        mesh.Paint(WHITE).At(skull + Vec3(0.18f * side, 0.08f, 0.11f)).Sphere(0.085f, 6, 4);
        // The pupil is smaller than the white but set further out and forwards, so that it shows.
        // Its paint also holds for the nostril after it.
        mesh.Paint(INK).At(skull + Vec3(0.215f * side, 0.085f, 0.15f)).Sphere(0.05f, 5, 3);
        mesh.At(nose + Vec3(0.09f * side, 0.04f, 0.16f)).Sphere(0.035f, 4, 2);
    }
    mesh.Paint(MANE).At(skull + Vec3(0, 0.24f, 0.06f)).Scaled({0.7f, 0.7f, 1.2f}).Sphere(0.13f, 5, 3);
    for (const float along : {0.3f, 0.6f, 0.9f}) {
        mesh.At(skull * along + Vec3(0, 0.13f, -0.19f)).Scaled({0.55f, 1, 1}).Sphere(0.19f, 6, 3);
    }
    return mesh.Build();
}

MeshPtr TailMesh() {
    return MeshBuilder().Paint(MANE).Lathe({{0, -0.7f}, {0.15f, -0.42f}, {0.11f, -0.16f}, {0, 0.06f}}, 6).Build();
}

MeshPtr ThighMesh() {
    // The lower end is left open, and the top of the shin, slightly wider at 0.1, hides it.
    return MeshBuilder().Paint(COAT).Lathe({{0.09f, -THIGH_LENGTH}, {0.17f, 0}, {0, 0.18f}}, 6).Build();
}

MeshPtr ShinMesh() {
    MeshBuilder mesh;
    mesh.Paint(COAT).Lathe({{0.08f, -0.2f}, {0.1f, 0}, {0, 0.1f}}, 6);
    mesh.Paint(WHITE).Rod(UP * -0.3f, UP * -0.17f, 0.12f, 0.085f);
    return mesh.Paint(MANE).Rod(UP * -0.4f, UP * -0.3f, 0.135f, 0.11f).Build();
}

/// A pitch that swings once a stride, and is at its lowest at `phase`.
Curve<Vec3> Swinging(float middle, float reach, float phase) {
    // Thirteen keys for twelve steps: the last repeats the first a full period later, so the loop
    // closes without a jump. A positive pitch swings a hanging part backwards.
    constexpr int STEPS = 12;
    Curve<Vec3> curve;
    for (int i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        curve.push_back(
            {t * clips::GALLOP_SECONDS, RIGHT * (middle - reach * std::cos(2 * PI * (t - phase))), Ease::LINEAR});
    }
    return curve;
}

Clip Gallop() {
    constexpr float STRIDE = clips::GALLOP_SECONDS;
    Clip clip(STRIDE);
    // The body rises from 0.88 to 1.04 at half a stride and comes back to the height at which it
    // began.
    clip.Move(
            "Body",
            {{0, BODY_CENTRE - UP * 0.04f}, {STRIDE / 2, BODY_CENTRE + UP * 0.12f}, {STRIDE, BODY_CENTRE - UP * 0.04f}})
        .Turn("Body", Swinging(0, 7, 0.4f))
        .Turn("Body/Neck", Swinging(14, 10, 0.9f))
        .Turn("Body/Tail", Swinging(85, 22, 0.6f))
        .Call(0, [](Object& horse) { horse.Find("Dust")->Get<ParticleSystem>()->Play(); });
    for (const Leg& leg : LEGS) {
        const std::string thigh = std::string("Body/") + leg.m_name;
        // A front thigh swings between -63 and 33 degrees, a hind one between -36 and 60. The
        // shin, a quarter of a stride behind, is straight while the thigh sweeps back and bent by
        // 84 degrees while it comes forwards.
        clip.Turn(thigh, Swinging(leg.m_joint.z > 0 ? -15 : 12, 48, leg.m_phase));
        clip.Turn(thigh + "/Shin", Swinging(42, 42, leg.m_phase + 0.25f));
    }
    return clip.Loop();
}

Clip Stand() {
    // Twice between 2.2 and 3.2 seconds the front left leg paws the ground, with the shin folding
    // to 72 degrees just before the thigh is fully raised. The neck is lowered meanwhile.
    const Vec3 still(0), pawing{-45, 0, 0};
    return Clip(4)
        .Move("Body", {{0, BODY_CENTRE}})
        .Turn("Body/Neck",
              {{0, still}, {1, {7, 8, 0}}, {1.9f, {-3, -6, 0}}, {2.4f, {20, 0, 0}}, {3.2f, {16, 0, 0}}, {4, still}})
        .Turn("Body/Tail", {{0, {30, 0, 0}}, {0.6f, {36, 0, 25}}, {1.1f, {36, 0, -25}}, {1.7f, {30, 0, 0}}})
        .Turn("Body/FrontLeft", {{2.2f, still}, {2.5f, pawing}, {2.7f, still}, {2.95f, pawing}, {3.2f, still}})
        .Turn("Body/FrontLeft/Shin",
              {{2.2f, still}, {2.45f, -pawing * 1.6f}, {2.7f, still}, {2.9f, -pawing * 1.6f}, {3.2f, still}})
        .Loop();
}

Object& AddPart(Object& parent, const char* name, Vec3 joint, const MeshPtr& mesh) {
    Object& part = parent.AddChild(name, joint);
    part.Add<MeshRenderer>(mesh);
    return part;
}

} // namespace

Horse AddHorse(Object& root) {
    static const MeshPtr bodyMesh = BodyMesh(), neck = NeckMesh(), tail = TailMesh(), thigh = ThighMesh(),
                         shin = ShinMesh();
    // No transition leads back from the gallop to standing.
    static const auto controller = std::make_shared<const AnimatorController>(
        AnimatorController()
            .AddState("Stand", Stand())
            .AddState("Gallop", Gallop())
            .AddTransition("Stand", "Gallop", {.m_trigger = "StartRunning", .m_fade = 0.2f}));

    Object& body = AddPart(root, "Body", BODY_CENTRE, bodyMesh);
    AddPart(body, "Neck", {0, 0.05f, 0.58f}, neck);
    AddPart(body, "Tail", {0, 0.18f, -0.78f}, tail);
    for (const Leg& leg : LEGS)
        AddPart(AddPart(body, leg.m_name, leg.m_joint, thigh), "Shin", UP * -THIGH_LENGTH, shin);
    root.AddChild("Dust", {0, 0.15f, -0.6f}).Add<ParticleSystem>(particles::Puff(4, 0.3f));
    return {root.Add<Animator>(controller), *body.Get<MeshRenderer>()};
}

} // namespace content
