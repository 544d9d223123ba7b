/*
 * Builds the king as a kinematic body with a ragdoll whose parts carry his meshes. BuildKing makes
 * the body first, since the ragdoll and the animator need it, then hands the finished pieces to
 * the King component. Behaviour describes his movements as poses computed from a swing between -1
 * and 1. Belly and Head replace two of the archer's bone meshes, and the coins wait on his hips,
 * switched off.
 */
#include "content/world/king.h"

#include "battle/castle/king.h"
#include "battle/layers.h"
#include "content/battle/ragdoll.h"
#include "content/characters/humanoid_meshes.h"
#include "content/characters/pose.h"
#include "content/characters/rig.h"
#include "content/palette.h"
#include "content/world/props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;

// Both the length of an idle loop and the pause that King is given, so that an idle can play
// through once.
constexpr float SECONDS_BETWEEN_IDLES = 2.4f;
constexpr float DRAW_DISTANCE = 100;
const Colour CAPE = Rgb(0xC22F7E);
const Colour BEARD = Rgb(0xF08A2E);
const Colour BLUSH = Rgb(0xFF9F85);

MeshPtr Belly() {
    MeshBuilder mesh;
    mesh.Paint(ROYAL).At({0, 0.14f, 0.13f}).Scaled({1, 0.92f, 1.08f}).Sphere(0.42f, 14, 8);
    mesh.Paint(WHITE).At({0, 0.42f, 0.01f}).Torus(0.24f, 0.1f, 12, 5);
    mesh.Paint(LEATHER).At({0, 0.01f, 0.13f}).Scaled({1, 1, 1.08f}).Taper(0.385f, 0.42f, 0.1f, 14);
    mesh.Paint(GOLD)
        .At({0, 0.01f, 0.56f})
        .RoundedBox({0.2f, 0.16f, 0.06f}, 0.02f)
        .At({0, 0.24f, 0.56f})
        .Sphere(0.05f, 6, 4);
    // The tilt swings the cape's hem back by 0.55 * sin 12, about 0.11, to z -0.41. The white trim
    // below is placed there by hand, so the two have to change together.
    mesh.Paint(CAPE).At({0, 0, -0.3f}, Euler(12, 0, 0));
    mesh.Extrude({{-0.3f, 0.45f}, {0.3f, 0.45f}, {0.66f, -0.55f}, {-0.66f, -0.55f}}, 0.07f);
    return mesh.Paint(WHITE).Rod({-0.68f, -0.55f, -0.42f}, {0.68f, -0.55f, -0.42f}, 0.075f, 0.075f).Build();
}

MeshPtr Head() {
    const Vec3 centre(0, 0.28f, 0.03f);
    MeshBuilder mesh;
    // Puts the next shape on the face by angles instead of coordinates: a positive pitch goes down
    // from the middle, and yaw goes sideways. The head's radius is 0.32, so a lift of -0.07 sinks
    // the beard's centre to 0.25, while a positive lift makes a feature stand out.
    const auto onFace = [&](Colour colour, float pitch, float yaw, float lift = 0, float roll = 0) -> MeshBuilder& {
        const Quat turn = Euler(pitch, yaw, roll);
        return mesh.Paint(colour).At(centre + turn * FORWARD * (0.32f + lift), turn);
    };
    mesh.Paint(SKIN).At(centre).Sphere(0.32f, 14, 8);
    onFace(BLUSH, 10, 0).Sphere(0.08f, 8, 5);
    onFace(BEARD, 48, 0, -0.07f).Scaled({1.3f, 1, 0.7f}).Sphere(0.2f, 9, 5);
    onFace(INK, 34, 0, 0.055f).Scaled({1, 0.7f, 0.4f}).Sphere(0.06f, 7, 4);
    for (const float side : {-1.0f, 1.0f}) {
        onFace(WHITE, -6, 22 * side, -0.01f).Scaled({1, 1.15f, 0.4f}).Sphere(0.075f, 8, 5);
        onFace(INK, -5, 20 * side, 0.012f).Scaled({1, 1.2f, 0.4f}).Sphere(0.036f, 6, 4);
        onFace(BEARD, -21, 23 * side, 0.01f, 14 * side).Box({0.16f, 0.045f, 0.04f});
        onFace(BEARD, 22, 20 * side, 0.04f, -12 * side).Scaled({2, 0.8f, 0.8f}).Sphere(0.065f, 7, 4);
        onFace(BEARD, 8, 90 * side, -0.04f).Sphere(0.13f, 7, 4);
    }

    // The crown has its own builder, so it can be modelled upright around the origin and then
    // tilted on the head as one piece.
    MeshBuilder crown;
    crown.Paint(CAPE).At({0, 0.05f, 0}).Dome(0.23f, 10, 3).Paint(GOLD).Taper(0.25f, 0.28f, 0.16f, 12);
    // Six points, 60 degrees apart, leaning outwards from 0.2 at the foot to 0.31 at the tip.
    for (int point = 0; point < 6; ++point) {
        const Vec3 out = Euler(0, 60.0f * point, 0) * FORWARD;
        const Vec3 tip = out * 0.31f + UP * 0.3f;
        crown.Rod(out * 0.2f, tip, 0.1f, 0.015f, 4).At(tip).Sphere(0.042f, 5, 3);
    }
    crown.Paint(GREEN).At({0, 0, 0.26f}).Sphere(0.055f, 4, 2);
    return mesh.At(centre + UP * 0.28f, Euler(-6, 0, 7)).Add(*crown.Build()).Build();
}

MeshPtr KingMesh(int bone) {
    // Both are made on the first call, whichever bone it asks for, and shared by later kings.
    static const MeshPtr belly = Belly(), head = Head();
    if (bone == rig::CHEST) return belly;
    return bone == rig::HEAD ? head : BoneMesh(Outfit::ARCHER, bone, Detail::FULL);
}

std::shared_ptr<AnimatorController> Behaviour() {
    const Limbs planted = Limbs::Both({2, 10, 5, -12}), bent = Limbs::Both({20, 12, 38, -12});
    const Limb akimbo{-5, 52, 85, 70};
    const auto surveying = [&](float side) {
        return Pose{{0, {}, {-7, 12 * side, 0}, {4, 26 * side, 0}}, Limbs::Both(akimbo), planted};
    };
    // Heave 1 gives a pitch of -7 to both chest and head and bends the knees. Heave -1 throws them
    // back to -21 and -25 with the legs straight again.
    const auto laughing = [&](float heave) {
        return Pose{{-0.035f * heave, {}, {-14 + 7 * heave, 0, 0}, {-16 + 9 * heave, 0, 0}},
                    Limbs::Both({38, 34, 60, 35}),
                    heave > 0 ? bent : planted};
    };
    // The raised arm swings between 113 and 137 degrees, while its last angle goes from 70 to 20;
    // the other arm stays on the hip.
    const auto shakingFist = [&](float shake) {
        return Pose{{0, {}, {6, -12, 6}, {2, 10, 0}}, {akimbo, {125 + 12 * shake, 38, 45 - 25 * shake}}, planted};
    };
    // The other side uses the same limbs swapped and leans the opposite way, so two keys are
    // enough for a whole cycle.
    const auto flailing = [&](float side) {
        const Limbs arms{{150, 55, 10}, {105, 70, 50}}, legs{{55, 12, 85}, {0, 10, 5}};
        return Pose{{0.04f, {0, 0, 4 * side}, {-4, 10 * side, 5 * side}, {-4, 32 * side, 0}},
                    side > 0 ? arms : arms.Swapped(),
                    side > 0 ? legs : legs.Swapped()};
    };

    auto controller = std::make_shared<AnimatorController>();
    // Spreads 2 * times keys evenly over the loop, starting at -1 and alternating. For 6 times
    // that is 12 keys, 0.2 s apart, the last at 2.2 s, which leaves one more step of 0.2 s before
    // the loop starts again.
    const auto repeat = [&](const auto& pose, int times) {
        std::vector<Key<Pose>> keys;
        keys.reserve(size_t{2} * times);
        for (int i = 0; i < 2 * times; ++i)
            keys.push_back({SECONDS_BETWEEN_IDLES * i / (2 * times), pose(i % 2 ? 1 : -1)});
        return PoseLoop(SECONDS_BETWEEN_IDLES, keys);
    };
    // The parameter chooses among the motions by their place in this list, so reordering them
    // changes which idle King gets for a number.
    controller->AddState(
        "KingIdle",
        Motion::Blend(King::IDLE_ANIM_PARAM_INT, {repeat(shakingFist, 6), repeat(laughing, 8), repeat(surveying, 1)}));
    // The second key lies halfway through the loop, so both sides take equally long.
    controller->AddState(King::KING_PANIC_ANIM, PoseLoop(0.36f, {{0, flailing(1)}, {0.18f, flailing(-1)}}));
    return controller;
}

/// The treasure that he drops on the way down.
ParticleSettings Coins() {
    static const MeshPtr coin = MeshBuilder().Cylinder(0.5f, 0.16f).Build();
    return {.m_mesh = coin,
            .m_colours = {GOLD, Rgb(0xFFDD55)},
            .m_burst = 22,
            .m_rate = 30,
            .m_duration = 1.6f,
            .m_playOnEnable = true,
            .m_speed = {2, 5},
            .m_lifetime = {1.1f, 1.6f},
            .m_size = {0.26f, 0.36f},
            .m_spin = {300, 700},
            .m_gravity = 9,
            .m_shrinkShare = 0.2f};
}

} // namespace

void BuildKing(Object& root) {
    // The meshes face +z, so half a turn points him towards -z.
    root.SetLocalRotation(Euler(0, 180, 0));
    auto& king = root.Add<King>();
    king.m_timeBetweenAnims = SECONDS_BETWEEN_IDLES;

    Object& body = root.AddChild("Body");
    body.SetLayer(Layer::RAGDOLL_DEAD);
    king.m_rigidBody = body.Add<RigidBody>();
    king.m_rigidBody->SetKinematic(true);
    king.m_rigidBody->m_freezeRotation = true;
    // The sphere's radius equals its height above the body's origin, so its lowest point is
    // exactly at his feet.
    body.Add<Collider>(Shape::Sphere(0.3f, UP * 0.3f));

    const Ragdoll ragdoll = BuildRagdoll(root, body);
    for (int bone = 0; bone < rig::BONE_COUNT; ++bone) {
        // BuildRagdoll has to give a part for each bone of the rig, because the loop uses them
        // without a check.
        ragdoll.m_parts[bone]->Add<MeshRenderer>(KingMesh(bone), ROYAL).m_drawDistance = DRAW_DISTANCE;
    }
    king.m_activeRagdoll = ragdoll.m_ragdoll;
    king.m_ragdollHips = ragdoll.m_parts[rig::HIPS]->Get<RigidBody>();
    king.m_animator = body.Add<Animator>(Behaviour());

    // As a child of the hips, the coins' source falls with him.
    king.m_particleObject = ragdoll.m_parts[rig::HIPS]->AddChild("Coins");
    // Switched off before the system is added: its settings play on enable, so the coins would
    // otherwise start at once. Activating the object is what releases them.
    king.m_particleObject->SetActive(false);
    king.m_particleObject->Add<ParticleSystem>(Coins());
}

} // namespace content
