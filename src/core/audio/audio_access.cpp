/*
 * Passes sound calls on to the audio manager if there is one; without it, commands do nothing, the
 * switches read as off and the sound list is NO_SOUNDS.
 */
#include "core/facade/audio_access.h"

#include "core/audio/audio_manager.h"

namespace VXCore {

void AudioAccess::PlaySFX(const VXAudio::AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
                          engine::Action callback, int channel, float pitch) const {
    // Without a manager the callback is dropped uncalled, so nothing vital may wait for it. Mind
    // the order of the arguments: the channel comes second here.
    if (m_audioManager) m_audioManager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void AudioAccess::PlayOneShotSFX(const VXAudio::AudioClipReference& clip, float volume, int channel,
                                 float pitch) const {
    if (m_audioManager) m_audioManager->PlayOneShot(clip, channel, volume, pitch);
}

void AudioAccess::Stop(int channel) const {
    if (m_audioManager) m_audioManager->Stop(channel);
}

const VXAudio::AudioSoundList& AudioAccess::AudioSoundList() const {
    // Both arms must be lvalues of one type, or the returned reference would point to a temporary.
    return m_audioManager ? m_audioManager->AudioSoundList() : VXAudio::NO_SOUNDS;
}

bool AudioAccess::SFXEnabled() const {
    return m_audioManager && m_audioManager->SFXEnabled();
}

void AudioAccess::SetSFXEnabled(bool enabled) const {
    // With no manager the setting is lost, not kept for later.
    if (m_audioManager) m_audioManager->SetSFXEnabled(enabled);
}

bool AudioAccess::MusicEnabled() const {
    return m_audioManager && m_audioManager->MusicEnabled();
}

void AudioAccess::SetMusicEnabled(bool enabled) const {
    if (m_audioManager) m_audioManager->SetMusicEnabled(enabled);
}

} // namespace VXCore
