#pragma once

#include "core/audio/audio_clip_reference.h"
#include "core/behaviour/base_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/event.h"

namespace VXAudio {

/// The one source that plays into a mixer group.
class AudioChannel : public VXCore::BaseBehaviour {
public:
    void Init(engine::AudioMixerGroupPtr group);

    /// `delay` is in samples at 44,100 a second. `callback` runs after the clip's length in scaled time, even if
    /// the channel was stopped, unless another `Play` has come since.
    void Play(const AudioClipReference& clip, uint64_t delay, bool force, bool looping, engine::Action callback,
              float pitch);
    void PlayOneShot(const AudioClipReference& clip, float volume, float pitch);
    void Stop() { m_audioSource->Stop(); }
    void SetLooping(bool looping) { m_audioSource->m_loop = looping; }
    /// Fades out over `time` seconds, then pauses.
    void Pause(float time);
    /// Unpauses and fades to the base volume over `time` seconds.
    void Unpause(float time);

    void SetVolume(float volume) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }
    bool GetChannelPaused() const { return m_channelPaused; }
    engine::AudioSource& GetAudioSource() const { return *m_audioSource; }
    const engine::AudioMixerGroupPtr& GetAudioMixerGroup() const { return m_audioSource->m_output; }

private:
    engine::Routine CallBackAfter(float seconds);
    engine::Routine Fade(float target, float time);

    float m_baseVolume = 1;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Action m_callback;
    bool m_channelPaused = false;
    engine::RoutineHandle m_endTimer;
    engine::RoutineHandle m_pauseFn;
};

} // namespace VXAudio
