/*
 * Gives callers one place to play sounds and switch them on or off, with the audio types only
 * declared ahead so that this header needn't include them. PlayMusic goes through PlaySFX and
 * differs only in its default channel.
 */
#pragma once

#include <cstdint>

#include "engine/scene/event.h"

namespace VXAudio {

class AudioManager;
struct AudioClipReference;
struct AudioSoundList;

// Negative, so it can't clash with the numbered channels below; PlayOneShotSFX still defaults to
// CHANNEL_SFX.
constexpr int CHANNEL_ONESHOT = -1;
constexpr int CHANNEL_MASTER = 0;
constexpr int CHANNEL_MUSIC = 1;
constexpr int CHANNEL_SFX = 2;

} // namespace VXAudio

namespace VXCore {

/// With no audio manager nothing plays and the sound list is empty. A delay is in samples, at 44,100 a second.
struct AudioAccess {
    // A delay of 22,050 samples is half a second.
    void PlaySFX(const VXAudio::AudioClipReference& clipRef, uint64_t delay = 0, bool force = true,
                 bool looping = false, engine::Action callback = {}, int channel = VXAudio::CHANNEL_SFX,
                 float pitch = 1) const;
    // Looping is off by default for music too, so a repeating track must ask for it.
    void PlayMusic(const VXAudio::AudioClipReference& clipRef, uint64_t delay = 0, bool force = true,
                   bool looping = false, engine::Action callback = {}, int channel = VXAudio::CHANNEL_MUSIC,
                   float pitch = 1) const {
        PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
    }
    void PlayOneShotSFX(const VXAudio::AudioClipReference& clip, float volume = 1, int channel = VXAudio::CHANNEL_SFX,
                        float pitch = 1) const;
    void Stop(int channel) const;
    const VXAudio::AudioSoundList& AudioSoundList() const;

    bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled) const;
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled) const;

    VXAudio::AudioManager* m_audioManager = nullptr;
};

} // namespace VXCore
