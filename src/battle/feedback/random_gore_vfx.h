#pragma once

#include <vector>

#include "core/utils/list_extensions.h"
#include "engine/scene/object.h"

/// Plays one of several death effects.
class RandomGoreVFX : public engine::Component {
public:
    void PlayRandomVFX() const {
        if (const auto effect = VXCore::ListExtensions::GetRandom(m_particleObjects)) effect->SetActive(true);
    }

    /// Each is inactive, and plays when it is activated.
    std::vector<engine::Ref<engine::Object>> m_particleObjects;
};
