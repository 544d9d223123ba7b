#pragma once

#include <memory>
#include <vector>

#include "core/behaviour/scene_singleton.h"

namespace VXGameplay {

/// A game derives its own palette from this.
struct SimplePaletteScriptable {
    virtual ~SimplePaletteScriptable() = default;
};

class SimplePaletteManager : public VXCore::SceneSingleton<SimplePaletteManager> {
public:
    /// Levels cycle through the palettes. Nothing when there are none, or for a level below 0.
    virtual std::shared_ptr<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const {
        if (m_palettes.empty() || levelIndex < 0) return nullptr;
        return m_palettes[levelIndex % m_palettes.size()];
    }

    std::vector<std::shared_ptr<SimplePaletteScriptable>> m_palettes;
};

} // namespace VXGameplay
