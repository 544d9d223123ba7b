#pragma once

#include <memory>

#include "settings/game_settings.h"

namespace VXGameSettings {

/// The settings asset: the document that the game runs on until it has a cached or fetched one.
struct GameSettingsScriptable {
    /// Reads the app's own copy of the settings. Logs and gives null when that is missing or broken.
    static std::shared_ptr<GameSettingsScriptable> LoadBuiltIn();

    std::shared_ptr<GameSettings> gameSettings;
};

} // namespace VXGameSettings
