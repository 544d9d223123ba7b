#pragma once

#include "core/audio/audio_manager.h"

namespace VXAudio {

/// The first scene's hook for the audio service.
class AudioInterface : public engine::Component, public AudioManager::IDelegate {
public:
    /// Its groups are master, music and effects, in that order.
    engine::AudioMixer m_audioMixer;
    engine::AudioMixerSnapshot m_allSnapshot;
    engine::AudioMixerSnapshot m_noneSnapshot;
    engine::AudioMixerSnapshot m_musicSnapshot;
    engine::AudioMixerSnapshot m_sfxSnapshot;
    AudioSoundList m_audioSoundList;

    engine::AudioMixer& GetAudioMixer() override { return m_audioMixer; }
    const engine::AudioMixerSnapshot& GetAllSnapshot() const override { return m_allSnapshot; }
    const engine::AudioMixerSnapshot& GetNoneSnapshot() const override { return m_noneSnapshot; }
    const engine::AudioMixerSnapshot& GetMusicSnapshot() const override { return m_musicSnapshot; }
    const engine::AudioMixerSnapshot& GetSFXSnapshot() const override { return m_sfxSnapshot; }
    const AudioSoundList& GetAudioSoundList() const override { return m_audioSoundList; }
};

} // namespace VXAudio
