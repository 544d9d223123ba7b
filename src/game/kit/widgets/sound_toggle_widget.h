/*
 * Flips the music setting, copies the result to the effects, and shows whichever of two objects
 * matches.
 */
#pragma once

#include "core/facade/keystone.h"
#include "engine/scene/object.h"

namespace VXGameplay {

/// One switch for both music and effects.
class SoundToggleWidget : public engine::Component {
public:
    void OnMusicTooglePressed() {
        // Music alone decides: with music on and effects off, a press turns both off.
        const bool on = !Audio().MusicEnabled();
        Audio().SetMusicEnabled(on);
        Audio().SetSFXEnabled(on);
        UpdateVisuals();
    }

    void UpdateVisuals() const {
        m_on->SetActive(Audio().MusicEnabled());
        m_off->SetActive(!Audio().MusicEnabled());
    }

    engine::Ref<engine::Object> m_on;
    engine::Ref<engine::Object> m_off;

private:
    static const VXCore::AudioAccess& Audio() { return VXCore::Keystone::Instance().Audio(); }
    void OnStart() override { UpdateVisuals(); }
};

} // namespace VXGameplay
