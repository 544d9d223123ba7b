/*
 * Plays clips on one audio source and moves that source's volume over time for pauses. Play arms a
 * timer that later runs the stored callback, while Pause and Unpause share one fade routine and
 * one handle, so the newest request replaces the fade before it. Init must come first, since the
 * other methods use the source it adds.
 */
#include "core/audio/audio_channel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace VXAudio {
namespace {

constexpr float DELAY_SAMPLES_PER_SECOND = 44100;
constexpr float INSTANT_SECONDS = 1e-6f;

} // namespace

void AudioChannel::Init(engine::AudioMixerGroupPtr group) {
    m_audioSource = Owner().Add<engine::AudioSource>();
    m_audioSource->m_output = std::move(group);
}

void AudioChannel::Play(const AudioClipReference& clip, uint64_t delay, bool force, bool looping,
                        engine::Action callback, float pitch) {
    engine::AudioSource& source = *m_audioSource;
    // A refused call leaves the current sound, its timer and its callback as they were, and the
    // new callback is dropped without running.
    if (!clip.audioClip || (source.IsPlaying() && !force)) return;
    source.m_clip = clip.audioClip;
    source.m_pitch = pitch;
    source.m_volume = m_baseVolume * clip.volume;
    source.m_loop = looping;
    m_callback = std::move(callback);
    // The old timer reads m_callback only when it wakes, so left running it would fire the new
    // callback early.
    m_endTimer.Stop();
    m_endTimer = Run(CallBackAfter(clip.audioClip->Length()));
    // Samples become seconds here: a delay of 22050 gives 0.5.
    source.Play(static_cast<float>(delay) / DELAY_SAMPLES_PER_SECOND);
}

engine::Routine AudioChannel::CallBackAfter(float seconds) {
    co_await engine::Seconds(seconds);
    engine::CallOnce(m_callback);
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    if (!clip.audioClip) return;
    m_audioSource->PlayOneShot(clip.audioClip, clip.volume * volume);
    m_audioSource->m_pitch = pitch;
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    m_pauseFn.Stop();
    if (time < INSTANT_SECONDS) return m_audioSource->Pause();
    m_pauseFn = Run(Fade(0, time));
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    m_pauseFn.Stop();
    m_audioSource->Unpause();
    m_pauseFn = Run(Fade(m_baseVolume, time));
}

engine::Routine AudioChannel::Fade(float target, float time) {
    const float start = m_audioSource->m_volume;
    // With a time of 1 and frames of 0.25 the steps are 0.25, 0.5 and 0.75, then the exact target
    // is set below. A time of 0 skips the loop, and so the division.
    for (float elapsed = engine::Time().m_delta; elapsed < time; elapsed += engine::Time().m_delta) {
        m_audioSource->m_volume = std::lerp(start, target, elapsed / time);
        co_await engine::NextFrame();
    }
    m_audioSource->m_volume = target;
    // Both directions end here, and the flag tells a fade-out, which must still pause the source,
    // from a fade-in.
    if (m_channelPaused) m_audioSource->Pause();
}

} // namespace VXAudio
