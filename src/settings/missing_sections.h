#pragma once

#include <memory>

#include "settings/game_settings.h"

namespace VXGameSettings {

/// Gives `received` itself when its answer carried every section that its readers rely on, else a copy in which the
/// ones left out, at any depth, are those of `builtIn`. A section that was sent stays as it was, even when it switches
/// a feature off. The cache's document stays as the back end sent it.
std::shared_ptr<GameSettings> WithMissingSections(const std::shared_ptr<GameSettings>& received, GameSettings& builtIn);

} // namespace VXGameSettings
