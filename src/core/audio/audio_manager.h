#pragma once

#include <vector>

#include "core/audio/audio_channel.h"
#include "core/audio/audio_sound_list.h"
#include "core/facade/audio_access.h"

namespace VXAudio {

/// Plays sounds on one channel a mixer group. The music and effects switches, and the silence during an ad, act
/// only through the mixer's snapshots.
class AudioManager : public engine::Tracked {
public:
    static constexpr int CHANNEL_ONESHOT = VXAudio::CHANNEL_ONESHOT;
    static constexpr int CHANNEL_MASTER = VXAudio::CHANNEL_MASTER;
    static constexpr int CHANNEL_MUSIC = VXAudio::CHANNEL_MUSIC;
    static constexpr int CHANNEL_SFX = VXAudio::CHANNEL_SFX;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual engine::AudioMixer& GetAudioMixer() = 0;
        virtual const engine::AudioMixerSnapshot& GetAllSnapshot() const = 0;
        virtual const engine::AudioMixerSnapshot& GetNoneSnapshot() const = 0;
        virtual const engine::AudioMixerSnapshot& GetMusicSnapshot() const = 0;
        virtual const engine::AudioMixerSnapshot& GetSFXSnapshot() const = 0;
        virtual const VXAudio::AudioSoundList& GetAudioSoundList() const = 0;
    };

    /// `del` may be null, and otherwise outlives the manager.
    void Initialise(IDelegate* del);

    bool MusicEnabled() const { return m_musicEnabled; }
    bool SFXEnabled() const { return m_sfxEnabled; }
    void SetMusicEnabled(bool enabled) { SetSwitch(m_musicEnabled, enabled); }
    void SetMusicEnable(bool enabled) { SetMusicEnabled(enabled); }
    void SetSFXEnabled(bool enabled) { SetSwitch(m_sfxEnabled, enabled); }
    void MuteForAds();

    /// With no hook, a list of silent slots.
    const VXAudio::AudioSoundList& AudioSoundList() const;

    // A sound for a channel that does not exist is played once at the origin, outside the mixer.
    void Play(const AudioClipReference& clipRef, int channel, uint64_t delay, bool force, bool looping,
              engine::Action callback, float pitch) const;
    void PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) const;
    static void PlayClipAtPoint(const AudioClipReference& clip, engine::Vec3 position);

    // These do nothing for a channel that does not exist. Times are scaled seconds.
    AudioChannel* GetChannel(int channel) const;
    engine::AudioSource* GetAudioSourceForChannel(int channel) const;
    void Stop(int channel) const;
    void SetLooping(int channel, bool looping) const;
    void SetChannelVolumeInTime(int channel, float volume, float time) const;
    void PauseChannel(int channel, float time) const;
    void UnpauseChannel(int channel, float time) const;

private:
    void SetSwitch(bool& which, bool enabled);
    void UpdateChannels();

    IDelegate* m_delegate = nullptr;
    std::vector<engine::Ref<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

/// Routes a source of the game's own into the sound-effects group, so that the switch and ads silence it too.
void RouteToEffects(engine::AudioSource& source);

} // namespace VXAudio
