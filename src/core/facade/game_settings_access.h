#pragma once

#include <memory>

namespace VXGameSettings {
class GameSettings;
class GameSettingsManager;
} // namespace VXGameSettings

namespace VXCore {

struct GameSettingsAccess {
    /// The current document; null with no manager. The read may start a refresh.
    std::shared_ptr<VXGameSettings::GameSettings> GetGameSettings() const;

    VXGameSettings::GameSettingsManager* m_gameSettingsManager = nullptr;
};

} // namespace VXCore
