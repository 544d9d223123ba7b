#pragma once

#include "engine/scene/object.h"

namespace app {

inline constexpr const char* FIRST_SCENE = "Main";

/// The start-up component with its hooks, and the game's own objects, which it switches on.
void BuildFirstScene(engine::Object& root);

} // namespace app
