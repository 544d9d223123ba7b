#pragma once

#include "engine/scene/object.h"

namespace content {

/// The king: fat, crowned and caped. He faces -z, towards the player's army.
void BuildKing(engine::Object& root);

} // namespace content
