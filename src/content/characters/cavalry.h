#pragma once

#include "engine/scene/object.h"

namespace content {

/// A horse with its rider.
void BuildCavalry(engine::Object& root);

} // namespace content
