#pragma once

#include "engine/scene/event.h"

namespace VXGameSettings {

struct GameSettingsEvents {
    /// A fetch has succeeded. When the cache answers it, this is raised inside the read that started it.
    static inline engine::Event<> GameSettingsUpdated;

    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Raise(); }
};

} // namespace VXGameSettings
