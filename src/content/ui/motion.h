#pragma once

#include <string_view>

#include "content/ui/elements.h"
#include "core/ui/ui_animator.h"
#include "engine/animation/animator_controller.h"

// A clip moves an element from where its box puts it, so a position of zero and a scale of one are "at rest".
namespace content {

struct MotionState {
    std::string_view m_name;
    engine::Clip m_clip;
};

/// Gives `object` an animator that runs in real time and starts in the first state.
VXCore::UIAnimator& Animate(engine::Object& object, const std::vector<MotionState>& states);
/// The same for a controller with transitions.
VXCore::UIAnimator& Animate(engine::Object& object, engine::AnimatorController controller);

// For `Clip::Drive`.
/// Fades an object with all below it.
void SetAlpha(engine::Object& object, float alpha);
/// Shows the object from 0.5 up. Not for the animator's own object.
void SetShown(engine::Object& object, float shown);

/// A scale that springs from nothing to 1.
engine::Curve<float> SpringIn(float delay = 0, float seconds = 0.3f);

/// Springs in whenever the object is shown.
VXCore::UIAnimator& PopIn(engine::Object& object, float delay = 0);
/// Swells by `amount` and back, for ever.
void Breathe(engine::Object& object, float amount = 0.04f);
/// Moves by `reach` and back, for ever.
void Bob(engine::Object& object, engine::Vec2 reach);

/// Slowly turning beams, to go behind a prize.
engine::Object& Rays(engine::Object& parent, const Box& box, engine::Colour colour = palette::GOLD);
/// One burst each time that the object is shown.
engine::Object& Confetti(engine::Object& parent, const Box& box, int count = 40, float seconds = 2);
/// Turns for as long as it is shown. Add a `VXCore::LoadingSpinnerWidget` to have it count requests.
engine::Object& Spinner(engine::Object& parent, const Box& box, engine::Colour colour = palette::PURPLE);

} // namespace content
