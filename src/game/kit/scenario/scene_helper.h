#pragma once

#include <string>

#include "engine/scene/world.h"

namespace VXGameplay {

/// Scene requests that first check whether they can be met.
struct SceneHelper {
    /// Loads the active scene again, in place of every loaded one.
    static void ReloadScene() { LoadSceneByName(Scenes().ActiveName(), engine::Scenes::Mode::SINGLE); }
    static bool LoadSceneByName(const std::string& name, engine::Scenes::Mode mode) {
        return IsSceneValid(name) && Scenes().Load(name, mode);
    }
    static bool IsSceneValid(const std::string& name) { return Scenes().m_catalogue.Find(name) != nullptr; }
    static bool UnloadScene(const std::string& name) { return Scenes().Unload(name); }

private:
    static engine::Scenes& Scenes() { return engine::World::Get().m_scenes; }
};

} // namespace VXGameplay
