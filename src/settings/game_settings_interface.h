#pragma once

#include "engine/scene/component.h"
#include "settings/game_settings_manager.h"
#include "settings/game_settings_scriptable.h"

namespace VXGameSettings {

/// The hook through which the first scene supplies the built-in settings.
class GameSettingsInterface : public engine::Component, public GameSettingsManager::IDelegate {
public:
    std::shared_ptr<GameSettingsScriptable> m_gameSettingsScriptable;

    std::shared_ptr<GameSettings> GetGameSettings() const override {
        return m_gameSettingsScriptable ? m_gameSettingsScriptable->gameSettings : nullptr;
    }
};

} // namespace VXGameSettings
