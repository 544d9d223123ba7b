#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

struct Voice;

/// Plays one clip at a time, and any number of one-shots over it. Its fields act at once on what it is playing.
/// It keeps time the same with or without a sound card, and falls silent when it is switched off.
class AudioSource : public Component {
public:
    AudioClipPtr m_clip;
    /// With none, the source plays outside the mixer.
    AudioMixerGroupPtr m_output;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    /// Heard from where its object is, relative to the camera.
    bool m_positional = false;

    /// Starts `m_clip` from its beginning, in place of what `Play` started before. A negative delay starts it that
    /// many seconds in.
    void Play(float delaySeconds = 0);
    void PlayOneShot(AudioClipPtr clip, float volume = 1);
    /// Stops the one-shots too.
    void Stop();
    void Pause() { m_paused = true; }
    void Unpause() { m_paused = false; }
    bool IsPaused() const { return m_paused; }
    /// Whether the clip that `Play` started is sounding or waiting out its delay.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    std::weak_ptr<Voice> m_voice;
    bool m_paused = false;
};

/// Plays a clip once at a point, outside the mixer.
void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1);

} // namespace engine
