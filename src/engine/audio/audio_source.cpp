/*
 * Turns requests to play into voices that the audio system owns and advances. A source keeps a
 * weak hold on the voice of its latest Play, so one that has been dropped simply reads as not
 * playing. It keeps no hold on one-shots; StopAll finds those by their source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace engine {
namespace {

AudioSystem& Audio() {
    return World::Get().Use<AudioSystem>();
}

// IsPlaying is also false while paused, so pausing the source destroys its object too.
Routine DestroyWhenDone(AudioSource& source) {
    while (source.IsPlaying()) co_await NextFrame();
    source.Owner().Destroy();
}

} // namespace

void AudioSource::Play(float delaySeconds) {
    if (const auto voice = m_voice.lock()) voice->m_stopped = true;
    m_paused = false;
    if (!m_clip || !IsRunning()) return;
    // Play(0.5) gives a time of -0.5 and a start at 0; Play(-2) gives 2 for both, skipping the
    // first two seconds.
    m_voice = Audio().Start(
        {.m_source = this, .m_clip = m_clip, .m_time = -delaySeconds, .m_startAt = std::max(-delaySeconds, 0.0f)});
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) {
    if (!clip || !IsRunning()) return;
    Audio().Start({.m_source = this, .m_clip = std::move(clip), .m_volume = volume, .m_oneShot = true});
}

void AudioSource::Stop() {
    Audio().StopAll(*this);
}

bool AudioSource::IsPlaying() const {
    const auto voice = m_voice.lock();
    return voice && !voice->HasEnded() && !m_paused;
}

void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume) {
    auto& source = CreateObject("Sound").Add<AudioSource>();
    source.Owner().SetPosition(position);
    source.m_clip = std::move(clip);
    source.m_volume = volume;
    source.m_positional = true;
    source.Play();
    source.Run(DestroyWhenDone(source));
}

} // namespace engine
