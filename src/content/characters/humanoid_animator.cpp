/*
 * Builds the state machines that choose a humanoid's clip, one for soldiers and one for archers,
 * and attaches an animator that runs the right one. Both start from the same shared states, add
 * their own attacks, and finish with the interruptions that may cut in from any state. Parameters
 * and triggers are matched by name, so these strings have to agree with whatever sets them. The
 * order in which transitions are added is part of the behaviour.
 */
#include "content/characters/humanoid_animator.h"

#include "content/characters/humanoid_clips.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using namespace engine;
using clips::Grip;

constexpr auto ANY = AnimatorController::ANY_STATE;
constexpr const char* RUNNING = "Running4";

// One state plays a mix of both grips, so changing weapons needs no second set of states.
Motion ByHands(const char* parameter, Clip (*clip)(Grip)) {
    return Motion::Blend(parameter, {clip(Grip::ONE_HANDED), clip(Grip::TWO_HANDED)});
}

/// Adds a state that plays once and then goes back to standing or running.
void AddOneOff(AnimatorController& controller, const char* state, Motion motion) {
    // A runner leaves at 0.85, before the clip is over, so that he gets moving sooner. One who
    // stands sees it through to 1.
    controller.AddState(state, std::move(motion))
        .AddTransition(state, "Run", {.m_if = RUNNING, .m_after = 0.85f, .m_fade = 0.12f})
        .AddTransition(state, "Idle", {.m_after = 1, .m_fade = 0.15f});
}

AnimatorController SharedStates(Motion idle, Motion run) {
    AnimatorController controller;
    // Fall has no way out of its own, so a fallen figure lies there until a transition from ANY
    // takes him. Cheer leaves by itself only for running.
    controller.AddState("Idle", std::move(idle))
        .AddState("Run", std::move(run))
        .AddState("Fall", clips::Fall())
        .AddState("Cheer", clips::Cheer());
    AddOneOff(controller, "GetUp", clips::GetUp());
    AddOneOff(controller, "DropIn", clips::DropIn());
    return controller.AddTransition("Idle", "Run", {.m_if = RUNNING, .m_fade = 0.12f})
        .AddTransition("Run", "Idle", {.m_unless = RUNNING, .m_fade = 0.18f})
        .AddTransition("Cheer", "Run", {.m_if = RUNNING, .m_fade = 0.15f});
}

/// Added last and weakest first: of two triggers set in one frame, the later in this list has the last word.
void AddInterruptions(AnimatorController& controller) {
    // A soldier who gets "Attack" and "FallOver" in one frame thus ends up falling, which holds
    // only while this is called after the attacks are added.
    controller.AddTransition(ANY, "DropIn", {.m_trigger = "Drop"})
        .AddTransition(ANY, "GetUp", {.m_trigger = "GetUp", .m_fade = 0.22f})
        .AddTransition(ANY, "Fall", {.m_trigger = "FallOver", .m_fade = 0.1f})
        .AddTransition(ANY, "Cheer", {.m_trigger = "Celebrate", .m_fade = 0.25f});
}

AnimatorController SoldierController() {
    auto controller = SharedStates(ByHands("WeaponHandsBlend", clips::Idle), ByHands("RunWeaponBlend", clips::Run));
    AddOneOff(controller, "Soldier-NewWeapon", clips::NewWeapon());
    // A blend of blends: four clips, weighted by the kind of attack and by the grip.
    AddOneOff(controller, "Attack",
              Motion::Blend("AttackBlend",
                            {ByHands("WeaponHandsBlend", clips::Swing), ByHands("WeaponHandsBlend", clips::Leap)}));

    // The mounted states mirror those on foot, and "OnHorse" moves between the two sets.
    // RideAttack is not added as a one-off, since that would send it to Run or Idle instead of
    // back to Ride.
    controller.AddState("Sit", clips::SitOnHorse())
        .AddState("Ride", clips::Ride())
        .AddState("RideAttack", clips::SwingFromHorse())
        .AddTransition("Idle", "Sit", {.m_if = "OnHorse"})
        .AddTransition("Run", "Ride", {.m_if = "OnHorse"})
        .AddTransition("Sit", "Ride", {.m_if = RUNNING, .m_fade = 0.2f})
        .AddTransition("RideAttack", "Ride", {.m_after = 1, .m_fade = 0.15f})
        .AddTransition("Sit", "Idle", {.m_unless = "OnHorse", .m_fade = 0.2f})
        .AddTransition("Ride", "Run", {.m_unless = "OnHorse", .m_fade = 0.3f})
        .AddTransition(ANY, "RideAttack", {.m_trigger = "Attack", .m_if = "OnHorse", .m_fade = 0.06f})
        .AddTransition(ANY, "Attack", {.m_trigger = "Attack", .m_fade = 0.06f})
        .AddTransition("Soldier-NewWeapon", "Run", {.m_if = RUNNING, .m_fade = 0.15f});
    AddInterruptions(controller);
    return controller;
}

AnimatorController ArcherController() {
    auto controller = SharedStates(clips::Idle(Grip::BOW), clips::Run(Grip::BOW));
    AddOneOff(controller, "Loose", clips::LooseArrow());
    // After a shot the archer passes through Idle, and draws again if he still has a target. A
    // runner may leave the shot at 0.3 already.
    controller.AddState("Draw", clips::DrawBow())
        .AddTransition(ANY, "Loose", {.m_trigger = "Attack"})
        .AddTransition("Loose", "Run", {.m_if = RUNNING, .m_after = 0.3f, .m_fade = 0.1f})
        .AddTransition("Idle", "Draw", {.m_if = "HasTarget", .m_fade = 0.15f})
        .AddTransition("Draw", "Idle", {.m_unless = "HasTarget", .m_fade = 0.2f});
    AddInterruptions(controller);
    return controller;
}

} // namespace

Animator& AddHumanoidAnimator(Object& skeleton, Outfit outfit) {
    // Built once and shared by all figures. What differs from one to the next is set on the
    // animator.
    static const auto soldier = std::make_shared<const AnimatorController>(SoldierController());
    static const auto archer = std::make_shared<const AnimatorController>(ArcherController());
    auto& animator = skeleton.Add<Animator>(outfit == Outfit::ARCHER ? archer : soldier);
    // Turns the place into a number from 0 up to 1, ignoring height. At x 1 and z 2 it is 0.957,
    // which gives a speed of about 1.064 and a start late in the idle loop. The skeleton has to be
    // in position before this call, and the same spot gives the same result.
    const float quirk = glm::fract(glm::dot(skeleton.Position(), Vec3(0.371f, 0, 0.293f)));
    animator.m_speed = glm::mix(0.93f, 1.07f, quirk);
    animator.Play("Idle", quirk);
    return animator;
}

} // namespace content
