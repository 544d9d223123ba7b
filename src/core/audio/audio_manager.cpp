/*
 * Builds one channel for each mixer group and forwards calls to them by number, while muting is
 * done by applying a mixer snapshot. The two switches are loaded from the save in Initialise, and
 * each change applies a snapshot and then stores both. Ad events apply the silent snapshot and
 * later recompute the right one from the switches. Before Initialise, or with a null delegate,
 * there are no channels, so lookups give null and sounds take the fallback path.
 */
#include "core/audio/audio_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "core/behaviour/routine_runner.h"
#include "core/events/ad_events.h"
#include "core/facade/keystone.h"
#include "core/save/service_buckets.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace VXAudio {
namespace {

using VXCore::BucketAudio;
using VXCore::Keystone;

// The source must exist when the fade starts, but may be destroyed during it, which the loop tests
// before each step. The clamp stops an overshoot: with a time of 1 and frames of 0.4 the timer
// reads 0.4, 0.8 and 1.2, and the last step lands on the target.
engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float volume, float time) {
    const float start = source->m_volume;
    for (float timer = 0; source && timer < time;) {
        timer += engine::Time().m_delta;
        source->m_volume = std::lerp(start, volume, engine::Clamp01(timer / time));
        co_await engine::NextFrame();
    }
}

} // namespace

void AudioManager::Initialise(IDelegate* del) {
    m_delegate = del;
    VXAds::AdEvents::AdStartedShow.Subscribe(*this, &AudioManager::MuteForAds);
    VXAds::AdEvents::AdShown.Subscribe(*this, [this](const std::string&) { UpdateChannels(); });
    VXAds::AdEvents::AdFailedShow.Subscribe(*this, &AudioManager::UpdateChannels);
    if (!m_delegate) return;

    // Channels are added in the mixer's group order, so a channel number is an index into that
    // order. The size is read before the channel is added: a second group named "Music" gives
    // "Music Channel (1)".
    for (const auto& group : m_delegate->GetAudioMixer().Groups()) {
        engine::Object& object = engine::CreateObject(fmt::format("{} Channel ({})", group->m_name, m_channels.size()));
        object.KeepAcrossScenes();
        m_channels.emplace_back(object.Add<AudioChannel>())->Init(group);
    }
    // A switch that was never saved counts as on.
    m_musicEnabled = Keystone::Instance().Core().GetBool(BucketAudio::MUSIC_ENABLED, true);
    m_sfxEnabled = Keystone::Instance().Core().GetBool(BucketAudio::SFX_ENABLED, true);
    UpdateChannels();
}

// `which` refers to one of the two members, so it must be set before UpdateChannels and the saving
// below read them.
void AudioManager::SetSwitch(bool& which, bool enabled) {
    which = enabled;
    UpdateChannels();
    Keystone::Instance().Core().SetBool(BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Keystone::Instance().Core().SetBool(BucketAudio::SFX_ENABLED, m_sfxEnabled);
}

// The effects switch picks one snapshot of each pair, then the music switch picks between the
// pairs. With music off and effects on, the result is the effects-only snapshot.
void AudioManager::UpdateChannels() {
    if (!m_delegate) return;
    const auto& withMusic = m_sfxEnabled ? m_delegate->GetAllSnapshot() : m_delegate->GetMusicSnapshot();
    const auto& withoutMusic = m_sfxEnabled ? m_delegate->GetSFXSnapshot() : m_delegate->GetNoneSnapshot();
    m_delegate->GetAudioMixer().Apply(m_musicEnabled ? withMusic : withoutMusic);
}

// The switches stay untouched, which is how UpdateChannels can restore the player's choice after
// the ad.
void AudioManager::MuteForAds() {
    if (m_delegate) m_delegate->GetAudioMixer().Apply(m_delegate->GetNoneSnapshot());
}

const AudioSoundList& AudioManager::AudioSoundList() const {
    return m_delegate ? m_delegate->GetAudioSoundList() : NO_SOUNDS;
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, uint64_t delay, bool force, bool looping,
                        engine::Action callback, float pitch) const {
    AudioChannel* found = GetChannel(channel);
    // Only the clip goes to the fallback, so the callback does not run and the delay, looping and
    // pitch have no effect.
    if (!found) return PlayClipAtPoint(clipRef, {});
    found->Play(clipRef, delay, force, looping, std::move(callback), pitch);
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) const {
    AudioChannel* found = GetChannel(channel);
    if (!found) return PlayClipAtPoint(clip, {});
    found->PlayOneShot(clip, volume, pitch);
}

void AudioManager::PlayClipAtPoint(const AudioClipReference& clip, engine::Vec3 position) {
    if (clip.audioClip) engine::PlayClipAtPoint(clip.audioClip, position);
}

// With three channels, 2 is the last valid number, and -1 and 3 give null. A channel whose object
// has been destroyed gives null too.
AudioChannel* AudioManager::GetChannel(int channel) const {
    return channel >= 0 && channel < std::ssize(m_channels) ? m_channels[channel].Get() : nullptr;
}

engine::AudioSource* AudioManager::GetAudioSourceForChannel(int channel) const {
    const AudioChannel* found = GetChannel(channel);
    return found ? &found->GetAudioSource() : nullptr;
}

void AudioManager::Stop(int channel) const {
    if (AudioChannel* found = GetChannel(channel)) found->Stop();
}

void AudioManager::SetLooping(int channel, bool looping) const {
    if (AudioChannel* found = GetChannel(channel)) found->SetLooping(looping);
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) const {
    engine::AudioSource* source = GetAudioSourceForChannel(channel);
    if (!source) return;
    if (time <= 0) {
        source->m_volume = volume;
    } else if (auto* runner = VXCore::RoutineRunner::Instance()) {
        runner->Run(FadeVolume(source, volume, time));
    }
}

void AudioManager::PauseChannel(int channel, float time) const {
    if (AudioChannel* found = GetChannel(channel)) found->Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) const {
    if (AudioChannel* found = GetChannel(channel)) found->Unpause(time);
}

// Without a manager or an effects channel the source keeps the output it had, so this has an
// effect only after Initialise has built the channels.
void RouteToEffects(engine::AudioSource& source) {
    const AudioManager* manager = Keystone::Instance().Audio().m_audioManager;
    const AudioChannel* channel = manager ? manager->GetChannel(CHANNEL_SFX) : nullptr;
    if (channel) source.m_output = channel->GetAudioMixerGroup();
}

} // namespace VXAudio
