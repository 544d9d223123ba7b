#pragma once

#include "engine/audio/audio_source.h"

/// Plays the footsteps that a running animation asks for, up to a limit that the whole army shares.
class FootStepPlayer : public engine::Component {
public:
    void TryPlayFootStep();

    /// The shared count starts again whenever this many seconds have passed for any player.
    float m_timeframe = 1;
    int m_maxNumFootSteps = 0;
    engine::Ref<engine::AudioSource> m_footStepSource;

private:
    void OnStart() override { m_footStepTimer = m_timeframe; }
    void OnFrame() override;

    float m_footStepTimer = 1;
};
