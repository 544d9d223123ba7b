#pragma once

#include "engine/scene/world.h"

namespace content {

/// What the stand-in ad network shows.
void RegisterAdCards(engine::World& world);

} // namespace content
