/*
 * Keeps the list of voices and runs their clocks whether or not an output is open, so a clip ends
 * on time even in silence. Each late frame first drops the ended voices and frees their channels,
 * then sounds the rest and moves their clocks on. That order matters: a voice whose source is gone
 * counts as ended, so the second pass can use the source without a check.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_output.h"
#include "engine/render/camera.h"
#include "platform/log.h"

namespace engine {

// Defined here, where AudioOutput is a complete type, as the unique_ptr to it needs.
AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenSpeakers() {
    m_output = AudioOutput::OpenSpeakers();
    if (!m_output) platform::LogInfo("no sound card; playing silently");
}

void AudioSystem::OpenMemory() {
    m_output = AudioOutput::OpenMemory(SAMPLE_RATE);
}

std::vector<float> AudioSystem::Render(float seconds) {
    std::vector<float> stereo(2 * static_cast<size_t>(seconds * SAMPLE_RATE));
    if (m_output) m_output->Render(stereo);
    return stereo;
}

void AudioSystem::SetSuspended(bool suspended) {
    if (m_output) m_output->SetSuspended(suspended);
}

std::shared_ptr<Voice> AudioSystem::Start(Voice voice) {
    return m_voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void AudioSystem::StopAll(const AudioSource& source) {
    for (const auto& voice : m_voices) voice->m_stopped |= voice->m_source == &source;
}

void AudioSystem::OnLateFrame() {
    std::erase_if(m_voices, [&](const auto& voice) {
        if (!voice->HasEnded()) return false;
        // The sound card runs a little behind the frame clock, so a clip that has run its time may have a tail left.
        if (voice->m_channel >= 0) m_output->Release(voice->m_channel, voice->m_source && !voice->m_stopped);
        return true;
    });
    for (const auto& voice : m_voices) {
        if (m_output && voice->m_time >= 0) Sound(*voice);
        if (voice->m_source->IsPaused()) continue;
        // A delay counts down in real seconds and the clip then runs at its pitch: at pitch 2, a
        // frame of 0.02 s moves it 0.04 s.
        voice->m_time += Time().m_unscaledDelta * (voice->m_time < 0 ? 1 : voice->m_source->m_pitch);
    }
}

void AudioSystem::Sound(Voice& voice) {
    // A channel is asked for just once; a voice that is refused one stays silent while its clock
    // runs on.
    if (!std::exchange(voice.m_begun, true))
        voice.m_channel = m_output->Acquire(voice.m_clip, voice.m_oneShot, voice.Loops(), voice.m_startAt);
    if (voice.m_channel < 0) return;

    const AudioSource& source = *voice.m_source;
    const float mixerGain = source.m_output ? source.m_output->Gain() : 1;
    const Camera* listener = source.m_positional ? Camera::Main() : nullptr;
    m_output->Update(voice.m_channel,
                     {.m_gain = source.m_mute ? 0 : voice.m_volume * source.m_volume * mixerGain,
                      .m_pitch = source.m_pitch,
                      .m_loop = voice.Loops(),
                      .m_paused = source.IsPaused(),
                      .m_position = listener ? listener->Owner().Global().Unapply(source.Owner().Position()) : Vec3()});
}

} // namespace engine
