/*
 * Turns named clips into running animators and offers ready-made movements built on them.
 * Everything ends in the Animate overload that takes a controller, which puts an engine Animator
 * and a VXCore::UIAnimator on the same object and links the two. The clips here use an empty path
 * to act on that object itself, while pop-ups name children instead.
 */
#include "content/ui/motion.h"

#include "content/ui/shapes.h"
#include "engine/animation/animator.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;

/// Clockwise.
void Spin(Object& object, float secondsPerTurn) {
    // A whole turn at constant speed ends in the pose it began with, so the loop has no visible
    // seam.
    Animate(object,
            {{"Spin",
              Clip(secondsPerTurn).Loop().Turn("", {{0, {0, 0, 0}}, {secondsPerTurn, {0, 0, -360}, Ease::LINEAR}})}});
}

} // namespace

// The order of `states` matters, because the first one added is the one that plays first. Names
// are copied into strings here, so the views need to live only for the call.
VXCore::UIAnimator& Animate(Object& object, const std::vector<MotionState>& states) {
    engine::AnimatorController controller;
    for (const auto& [name, clip] : states) controller.AddState(std::string(name), clip);
    return Animate(object, std::move(controller));
}

VXCore::UIAnimator& Animate(Object& object, engine::AnimatorController controller) {
    auto& animator = object.Add<engine::Animator>(std::make_shared<engine::AnimatorController>(std::move(controller)));
    animator.m_unscaledTime = true;
    auto& player = object.Add<VXCore::UIAnimator>();
    player.SetAnimator(&animator);
    // True only with two or more states. Single-state animators such as PopIn and Confetti get
    // false, as they are meant to play afresh whenever their object is shown.
    player.m_continueAnimationOnEnable = animator.Controller().StateNames().size() > 1;
    for (std::string& name : animator.Controller().StateNames()) player.AddState(std::move(name));
    return player;
}

void SetAlpha(Object& object, float alpha) {
    // A clip may call this every frame, so the Group is added on the first call and reused from
    // then on.
    auto* group = object.Get<engine::ui::Group>();
    (group ? *group : object.Add<engine::ui::Group>()).m_alpha = alpha;
}

void SetShown(Object& object, float shown) {
    object.SetActive(shown >= 0.5f);
}

engine::Curve<float> SpringIn(float delay, float seconds) {
    return {{delay, 0}, {delay + seconds, 1, Ease::OVERSHOOT}};
}

VXCore::UIAnimator& PopIn(Object& object, float delay) {
    const auto spring = SpringIn(delay);
    // The clip's length is taken from the last key, so it includes the delay: a delay of 0.2 gives
    // a clip of 0.5 seconds.
    return Animate(object, {{"PopIn", Clip(spring.back().m_time).Scale("", spring)}});
}

void Breathe(Object& object, float amount) {
    Animate(object, {{"Breathe", Clip(1.3f).Loop().Scale("", {{0, 1}, {0.65f, 1 + amount}, {1.3f, 1}})}});
}

void Bob(Object& object, engine::Vec2 reach) {
    Animate(object, {{"Bob", Clip(0.8f).Loop().Move("", {{0, {0, 0, 0}}, {0.4f, {reach, 0}}, {0.8f, {0, 0, 0}}})}});
}

Object& Rays(Object& parent, const Box& box, engine::Colour colour) {
    Object& rays = Node(parent, "Rays", box);
    rays.Add<RaysShape>().m_colour = colour;
    Spin(rays, 24);
    return rays;
}

Object& Confetti(Object& parent, const Box& box, int count, float seconds) {
    Object& confetti = Node(parent, "Confetti", box);
    confetti.Add<ConfettiShape>().m_count = count;
    // Expects a ConfettiShape on the object, which was added just above. The progress rests at 1
    // when the clip ends, and the shape draws nothing there, so the burst needs no clearing away.
    const auto setProgress = [](Object& object, float progress) { object.Get<ConfettiShape>()->m_progress = progress; };
    Animate(confetti, {{"Burst", Clip(seconds).Drive("", setProgress, {{0, 0}, {seconds, 1, Ease::LINEAR}})}});
    return confetti;
}

Object& Spinner(Object& parent, const Box& box, engine::Colour colour) {
    Object& spinner = Node(parent, "Spinner", box);
    spinner.Add<SpinnerShape>().m_colour = colour;
    Spin(spinner, 1.1f);
    return spinner;
}

} // namespace content
