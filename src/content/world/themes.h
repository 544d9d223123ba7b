#pragma once

#include <vector>

#include "game/levels/level_manager.h"

namespace content {

/// The centre of a level's first stage; the start chunk lies before it.
inline const engine::Vec3 FIRST_STAGE{0, 0, LevelManager::s_chunkSize};
/// From the centre of a stage to the front of either army, in metres.
inline constexpr float START_POINT_DISTANCE = 7;

/// Adds every theme's scenes and castles to the world's catalogues.
void RegisterThemes(engine::World& world);
/// The names of those scenes, by theme.
std::vector<LevelManager::LevelThemeContainer> LevelThemes();

} // namespace content
