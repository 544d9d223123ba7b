#pragma once

#include "engine/scene/world.h"

namespace content {

/// Adds every template and scene that is looked up by path or name.
void RegisterContent(engine::World& world);

} // namespace content
