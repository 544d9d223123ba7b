#pragma once

#include "engine/scene/object.h"

// The game's managers with their data, for the first scene.
namespace content {

/// Coins, progress, upgrades, formations, prizes and the list of units. They need only the services.
void BuildProgression(engine::Object& root);
/// The `GameManager` with its canvas, then the `LevelManager`, which starts on the first level. They need the
/// cameras and the battle's managers.
void BuildGameFlow(engine::Object& root);

} // namespace content
