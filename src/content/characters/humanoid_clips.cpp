/*
 * Defines the humanoid's movements as short lists of timed poses. A pose joins a trunk, a pair of
 * arms and a pair of legs, and most of the limbs come from the named constants at the top,
 * adjusted by small helpers. Looping clips go through PoseLoop, the rest through PoseClip. Several
 * clips are made to fit one another, or the fades in the animator's controllers, so a change to a
 * first or last pose can show as a jump elsewhere.
 */
#include "content/characters/humanoid_clips.h"

#include "battle/feedback/foot_step_player.h"
#include "content/characters/pose.h"
#include "engine/scene/object.h"

namespace content::clips {
namespace {

using engine::Clip;
using enum engine::Ease;

// Legs
const Limbs STANDING = Limbs::Both({4, 7, 8, -10});
const Limbs DIPPED = Limbs::Both({20, 8, 38, -10});
const Limbs SQUATTING = Limbs::Both({70, 16, 105, -15});
const Limbs TUCKED{{45, 14, 85}, {10, 14, 70}};
// The left leg is forwards here and the right one back. Swapped() gives the other half of the
// stride.
const Limbs STRIDING{{58, 3, 18}, {-32, 3, 48}};
const Limbs PASSING{{14, 3, 22}, {28, 3, 105}};
const Limbs ASTRIDE = Limbs::Both({35, 62, 45});

// Arms
const Limb GUARD{14, 12, 55, -34};
// A one-handed blow takes the weapon arm through this and the next two: from 105 degrees forwards
// up to 155, then down to 32.
const Limb BRANDISHED{105, 32, 40};
const Limb WOUND_UP{155, 28, 50};
const Limb STRUCK{32, 8, 4, 18};
const Limb ALOFT{135, 48, 5};
const Limb REINS{50, 0, 35, 28};
const Limbs FLUNG = Limbs::Both({40, 80, 25});
const Limbs HEAVED = Limbs::Both({150, 14, 35});
const Limbs SLAMMED = Limbs::Both({48, 0, 0, 36});

// Where the arms differ, the left is the one with the weapon. Clips that end in this stance lead
// smoothly into Idle.
Limbs AtEase(Grip grip) {
    switch (grip) {
        case Grip::TWO_HANDED: return {{25, 6, 62, -40}, {-12, 38, 70, 55}};
        case Grip::BOW: return {{18, 8, 55, -30}, {-5, 16, 22}};
        default: return Limbs::Both(GUARD);
    }
}

/// The same arms, each swung further forwards.
Limbs Swung(Limbs arms, float left, float right) {
    // The arms are passed by value, so the shared constants stay as they are.
    arms.m_left.m_forward += left;
    arms.m_right.m_forward += right;
    return arms;
}

// Built from the constants above when the program starts, so it has to stay below them.
const Pose READY{{}, AtEase(Grip::ONE_HANDED), STANDING};
const Pose CROUCHED{{-0.25f, {15, 0, 0}, {25, 0, 0}, {-15, 0, 0}}, Limbs::Both({35, 45, 30}), SQUATTING};

/// Side on to the target, with the bow arm pointing at it.
Pose Aiming(Limb stringArm, float leanBack) {
    // Hips and chest turn 65 degrees away from the target and the head turns 55 back, so that the
    // archer still looks along his arm.
    return {
        {-0.02f, {0, 35, 0}, {0, 30, -leanBack}, {0, -55, 0}}, {{95, 0, 4, -62}, stringArm}, Limbs::Both({6, 15, 12})};
}

Pose Mounted(float rise, float lean, float twist, Limb weaponArm) {
    // The head undoes 70 percent of the lean and half of the twist: leaning 20 with a twist of -10
    // turns it by -14 and 5. The right hand keeps the reins.
    return {{rise, {}, {lean, twist, 0}, {-lean * 0.7f, -twist / 2, 0}}, {weaponArm, REINS}, ASTRIDE};
}

void Footfall(engine::Object& runner) {
    // A figure without a FootStepPlayer runs silently.
    if (auto* footsteps = runner.Get<FootStepPlayer>()) footsteps->TryPlayFootStep();
}

} // namespace

Clip Idle(Grip grip) {
    const auto tall = [&](float side) {
        return Pose{{0, {0, 0, 2 * side}, {-3, 4 * side, 2 * side}, {-3, 9 * side, 3 * side}}, AtEase(grip), STANDING};
    };
    // The hips sink by 0.035 while the knees bend, so the feet stay about where they were. It
    // comes twice a loop, between a sway to either side.
    const Pose low{{-0.035f, {}, {3, 0, 0}, {1, 0, 0}}, Swung(AtEase(grip), -6, -6), DIPPED};
    return PoseLoop(1.9f, {{0, tall(1)}, {0.475f, low}, {0.95f, tall(-1)}, {1.425f, low}});
}

Clip Run(Grip grip) {
    // With a swing of 1 the left leg is forwards, so one-handed and bow runners take the left arm
    // back and the right one forwards. Two hands on one weapon have to move together.
    const auto arms = [&](float swing) {
        switch (grip) {
            case Grip::TWO_HANDED: return Swung(Limbs::Both({120, 16, 35, 8}), 9 * swing, 9 * swing);
            case Grip::BOW: return Swung(Limbs::Both({10, 20, 70}), -30 * swing, 45 * swing);
            default: return Swung({BRANDISHED, {20, 22, 65}}, -18 * swing, 38 * swing);
        }
    };
    const auto flying = [&](float side) {
        return Pose{{0.09f, {10, 8 * side, 0}, {6, -18 * side, 0}, {-14, 8 * side, 0}},
                    arms(side),
                    side > 0 ? STRIDING : STRIDING.Swapped()};
    };
    const auto planted = [&](float side) {
        return Pose{{-0.02f, {10, 0, 4 * side}, {10, 0, 0}, {-12, 0, -3 * side}},
                    arms(0),
                    side > 0 ? PASSING : PASSING.Swapped()};
    };
    // Two steps of 0.22 seconds each. The footfalls are timed to the two planted poses, and have
    // to move with them.
    return PoseLoop(0.44f,
                    {{0, flying(1), OUT}, {0.11f, planted(1), IN}, {0.22f, flying(-1), OUT}, {0.33f, planted(-1), IN}})
        .Call(0.11f, Footfall)
        .Call(0.33f, Footfall);
}

Clip Swing(Grip grip) {
    // The blow lands as the fighters meet, a fraction of a second in, so the wind-up is short.
    if (grip == Grip::TWO_HANDED) {
        // The hips go from 0.14 above their usual height to 0.12 below it in 0.12 seconds, which
        // gives the blow its weight.
        const Pose slammed{{-0.12f, {16, 0, 0}, {22, 0, 0}, {-22, 0, 0}}, Swung(SLAMMED, 20, 20), STRIDING};
        return PoseClip({{0, {{0.04f, {}, {-12, 0, 0}}, HEAVED, PASSING}},
                         {0.1f, {{0.14f, {-6, 0, 0}, {-22, 0, 0}, {10, 0, 0}}, Swung(HEAVED, 15, 15), TUCKED}, OUT},
                         {0.22f, slammed, IN},
                         {0.42f, {{-0.06f, {12, 0, 0}, {20, 0, 0}, {-20, 0, 0}}, Swung(SLAMMED, 25, 25), DIPPED}},
                         {0.7f, {{0, {6, 0, 0}}, AtEase(grip), PASSING.Swapped()}}});
    }
    // The last turn cancels the chest's, so the head follows only the hips. A lean of 18 and a
    // twist of 30 turn the hips by 9 and 10, and the head adds nothing to that.
    const auto twisted = [](float rise, float lean, float twist) {
        return Trunk{rise, {lean / 2, twist / 3, 0}, {lean, twist, 0}, {-lean, -twist, 0}};
    };
    // Two blows: the weapon arm strikes at 0.19 seconds and the right arm at 0.46, with the trunk
    // twisting the opposite way.
    return PoseClip({{0, {twisted(0, 0, -15), {BRANDISHED, GUARD}, PASSING}},
                     {0.08f, {twisted(0.06f, -10, -32), {WOUND_UP, {50, 20, 45}}, STRIDING.Swapped()}, OUT},
                     {0.19f, {twisted(-0.07f, 18, 30), {STRUCK, {-20, 35, 80}}, STRIDING}, IN},
                     {0.34f, {twisted(0.03f, 0, 34), {{25, 25, 30}, BRANDISHED}, PASSING}},
                     {0.46f, {twisted(-0.05f, 16, -30), {GUARD, {70, 5, 5, 15}}, STRIDING.Swapped()}, IN},
                     {0.7f, {twisted(0, 6, 0), AtEase(grip), PASSING.Swapped()}}});
}

Clip Leap(Grip grip) {
    const bool both = grip == Grip::TWO_HANDED;
    const Limbs raised = both ? Swung(HEAVED, 15, 15) : Limbs{WOUND_UP, {70, 60, 30}};
    const Limbs struck = both ? Swung(SLAMMED, 45, 45) : Limbs{{85, 8, 0, 12}, {-30, 55, 30}};
    // The blow falls at 0.36 seconds, while the hips are still 0.15 up, and the arms keep that
    // pose through the landing.
    return PoseClip({{0, {{0, {12, 0, 0}}, raised, STRIDING}},
                     {0.18f, {{0.3f, {5, 0, 0}, {-22, 0, 0}, {8, 0, 0}}, raised, Limbs::Both({-20, 14, 95})}, OUT},
                     {0.36f, {{0.15f, {35, 0, 0}, {22, 0, 0}, {-25, 0, 0}}, struck, TUCKED}, IN},
                     {0.6f, {{0, {40, 0, 0}, {15, 0, 0}, {-25, 0, 0}}, struck, STRIDING}}});
}

Clip Fall() {
    const Limbs kicking{{55, 20, 30}, {15, 22, 45}};
    // It begins already tipping backwards and ends flat on the back, with the hips turned by 85
    // degrees and lowered to match.
    return PoseClip(
        {{0, {{0, {-20, 0, 0}, {-15, 0, 0}, {-20, 0, 0}}, Swung(FLUNG, 50, 70), kicking}},
         {0.3f, {{-0.35f, {-80, 0, 0}, {5, 0, 0}, {15, 0, 0}}, FLUNG, kicking.Swapped()}, IN},
         {0.7f, {{-0.35f, {-85, 0, 0}, {}, {10, 25, 0}}, Swung(FLUNG, -30, -30), Limbs::Both({8, 24, 20})}}});
}

Clip GetUp() {
    // The crouch is held for 0.24 seconds, just longer than the 0.22 of the fade into this state,
    // so the figure has left the lying pose before he starts to rise.
    return PoseClip({{0, CROUCHED},
                     {0.24f, CROUCHED},
                     {0.42f, {{0.08f, {}, {-6, 0, 0}, {0, 20, 8}}, Limbs::Both({25, 45, 50}), STANDING}, OUT},
                     {0.55f, READY}});
}

Clip DropIn() {
    const Pose falling{{0, {}, {}, {15, 0, 0}}, Limbs::Both(ALOFT), Limbs::Both({0, 12, 10})};
    return PoseClip(
        {{0, falling}, {0.1f, falling}, {0.18f, CROUCHED, OUT}, {0.36f, CROUCHED}, {0.7f, READY, OVERSHOOT}});
}

Clip NewWeapon() {
    const Limbs showing{{118, 38, 0}, {-10, 40, 70, 40}};
    const auto admiring = [&](float rise, float spin, Limbs legs) {
        return Pose{{rise, {0, spin, 0}, {-8, 0, -7}, {-18, -22, 0}}, showing, legs};
    };
    Pose done = READY;
    // The spin ends at 360 and not at 0, because the angles are interpolated as numbers: going
    // back to 0 would unwind the whole turn.
    done.m_trunk.m_hips.y = 360;
    return PoseClip({{0, READY},
                     {0.12f, CROUCHED},
                     {0.36f, admiring(0.5f, 190, TUCKED), OUT},
                     {0.56f, admiring(-0.04f, 360, DIPPED), IN},
                     {0.7f, admiring(0, 360, STANDING)},
                     {1.15f, admiring(0, 360, STANDING)},
                     {1.45f, done}});
}

Clip Cheer() {
    const Pose gathering{{-0.13f, {8, 0, 0}, {8, 0, 0}}, Limbs::Both({35, 35, 80}), Limbs::Both({48, 12, 76, -10})};
    const auto jumping = [](float side) {
        return Pose{{0.42f, {0, 18 * side, 6 * side}, {-10, 0, 5 * side}, {-18, 0, 6 * side}},
                    Limbs::Both({138, 42, 0}),
                    Limbs::Both({-5, 24, 45})};
    };
    return PoseLoop(1.12f,
                    {{0, gathering, IN}, {0.28f, jumping(1), OUT}, {0.56f, gathering, IN}, {0.84f, jumping(-1), OUT}});
}

Clip DrawBow() {
    // The last pose is the one with which LooseArrow begins. The controller cuts to the shot
    // without a fade, so the two have to stay equal.
    return PoseClip({{0, Aiming({140, 30, 90}, 0)},
                     {0.22f, Aiming({90, 0, 15, 62}, 0)},
                     {0.6f, Aiming({80, 60, 120, 20}, 12), OUT}});
}

Clip LooseArrow() {
    return PoseClip(
        {{0, Aiming({80, 60, 120, 20}, 12)}, {0.07f, Aiming({30, 85, 35}, 18), OUT}, {0.35f, Aiming({20, 55, 45}, 4)}});
}

Clip SitOnHorse() {
    return PoseLoop(2.2f, {{0, Mounted(0, -4, 6, GUARD)}, {1.1f, Mounted(-0.015f, 2, -6, {20, 14, 60, -34})}});
}

Clip Ride() {
    // One bounce a stride, highest halfway through, as the horse's body is in its gallop. The
    // rider needs his own because he is not attached to that body.
    return PoseLoop(GALLOP_SECONDS,
                    {{0, Mounted(0, 20, -10, BRANDISHED)}, {GALLOP_SECONDS / 2, Mounted(0.14f, 8, -10, ALOFT)}});
}

Clip SwingFromHorse() {
    // The blow lands at 0.16 seconds, and the rest of the stride recovers towards the riding pose.
    return PoseClip({{0, Mounted(0.1f, 0, -25, WOUND_UP)},
                     {0.16f, Mounted(0, 26, 10, {15, 40, 5}), IN},
                     {GALLOP_SECONDS, Mounted(0.05f, 16, 0, {40, 40, 40})}});
}

} // namespace content::clips
