#include "core/facade/game_settings_access.h"

#include "settings/game_settings_manager.h"

namespace VXCore {

std::shared_ptr<VXGameSettings::GameSettings> GameSettingsAccess::GetGameSettings() const {
    return m_gameSettingsManager ? m_gameSettingsManager->GetGameSettings() : nullptr;
}

} // namespace VXCore
