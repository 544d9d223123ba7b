#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace content {

/// The pooled puff of a leap or a blow.
void BuildDust(engine::Object& root);
/// Where a new soldier lands.
void BuildDropInPuff(engine::Object& root);
/// Sparkles around a soldier who gets new weapons. Its two `ui::Image`s, which rise over the soldier's head, take
/// their pictures. It removes itself.
void BuildRearmEffect(engine::Object& root);
/// Adds the kinds of confetti that a fallen soldier can burst into. Each is inactive, and plays when activated.
std::vector<engine::Ref<engine::Object>> AddDeathEffects(engine::Object& parent);
/// The skull that floats up from a fallen soldier and removes itself.
void BuildDeathIcon(engine::Object& root);

} // namespace content
