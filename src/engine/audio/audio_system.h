#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

class AudioOutput;

/// One clip being played.
struct Voice {
    Ref<AudioSource> m_source;
    AudioClipPtr m_clip;
    float m_volume = 1;
    bool m_oneShot = false;
    /// Seconds into the clip; negative during a delay.
    float m_time = 0;
    /// Seconds into the clip at which its sound begins.
    float m_startAt = 0;
    bool m_stopped = false;
    bool m_begun = false;
    /// The output's channel; none when there is no output or it was full.
    int m_channel = -1;

    bool Loops() const { return !m_oneShot && m_source->m_loop; }
    bool HasEnded() const { return m_stopped || !m_source || (!Loops() && m_time >= m_clip->Length()); }
};

/// Keeps time for every voice and hands the voices to the output, when one is open.
class AudioSystem : public System {
public:
    static constexpr int SAMPLE_RATE = 44100;

    AudioSystem();
    ~AudioSystem() override;

    /// Plays through the sound card. With none, logs it and stays silent.
    void OpenSpeakers();
    /// Plays into memory, for `Render`.
    void OpenMemory();
    /// Mixes the next `seconds` of an output opened to memory, as interleaved stereo.
    std::vector<float> Render(float seconds);
    /// Holds all sound while the app is paused.
    void SetSuspended(bool suspended);

    std::shared_ptr<Voice> Start(Voice voice);
    void StopAll(const AudioSource& source);

private:
    void OnLateFrame() override;
    void Sound(Voice& voice);

    std::vector<std::shared_ptr<Voice>> m_voices;
    std::unique_ptr<AudioOutput> m_output;
};

} // namespace engine
