#pragma once

#include "engine/scene/world.h"

namespace content {

/// What the stand-in purchase service shows.
void RegisterPurchaseSheet(engine::World& world);

} // namespace content
