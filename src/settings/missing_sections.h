#pragma once

#include <memory>

#include "settings/game_settings.h"

namespace VXGameSettings {

/// Gives `received` itself when it has every section that its readers rely on, else a copy in which the missing
/// ones, at any depth, are those of `builtIn`. The cache's document stays as the back end sent it.
std::shared_ptr<GameSettings> WithMissingSections(const std::shared_ptr<GameSettings>& received, GameSettings& builtIn);

} // namespace VXGameSettings
