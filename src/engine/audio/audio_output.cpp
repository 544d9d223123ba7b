/*
 * Plays clips through OpenAL, to the speakers or into memory. A sound borrows a channel with
 * Acquire, which only prepares it; the first Update that is not paused starts it, and Release
 * gives it back. Sample buffers are made on first use, shared by all channels that play the clip,
 * and dropped in a later BufferFor once neither a clip nor a channel needs them.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// More copies of one sound than this only make it louder.
constexpr int MAX_COPIES = 4;
/// Channels that one-shots leave for music and jingles.
constexpr int RESERVED_CHANNELS = 6;
/// A positional sound is at full volume within this many metres.
constexpr float FULL_VOLUME_DISTANCE = 14;
/// Copies of a clip that start closer together than this add up wave on wave, and only clip the mix: a volley of
/// arrows loosed on one frame is as loud as its number.
constexpr float SAME_START_SECONDS = 0.025f;
/// Spreads looping copies of one clip through its cycle, so that they neither beat in step nor add up.
constexpr float LOOP_STAGGER = 0.618f;

// If the query fails, the preset value stays and the source reads as stopped.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Takes over the device: it is closed if no context can be made, and otherwise belongs to the
// AudioOutput. The 0 added to the attributes ends the list for OpenAL.
std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<AudioOutput>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenMemory(int sampleRate) {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
    alcMakeContextCurrent(m_context);
    for (Channel& channel : m_channels) {
        alGenSources(1, &channel.m_source);
        // Positions are offsets from the listener, so the listener itself never has to be moved.
        alSourcei(channel.m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(channel.m_source, AL_REFERENCE_DISTANCE, FULL_VOLUME_DISTANCE);
    }
}

// The order matters: a buffer cannot be deleted while a source uses it, a context should not be
// current when destroyed, and a device cannot be closed while it has a context.
AudioOutput::~AudioOutput() {
    for (const Channel& channel : m_channels) alDeleteSources(1, &channel.m_source);
    for (const Buffer& buffer : m_buffers) alDeleteBuffers(1, &buffer.m_id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

ALuint AudioOutput::BufferFor(const AudioClipPtr& clip) {
    for (const Buffer& buffer : m_buffers) {
        // An expired clip locks to null, so a new clip at a reused address is not mistaken for the
        // old one.
        if (buffer.m_clip.lock() == clip) return buffer.m_id;
    }
    std::erase_if(m_buffers, [&](const Buffer& buffer) {
        // A channel keeps its m_buffer after Release and its source still has the buffer attached,
        // so expiry of the clip alone is not enough to delete it.
        const bool unused = buffer.m_clip.expired() && !std::ranges::count(m_channels, buffer.m_id, &Channel::m_buffer);
        if (unused) alDeleteBuffers(1, &buffer.m_id);
        return unused;
    });

    Buffer& buffer = m_buffers.emplace_back(clip);
    const AudioClip::Samples samples = clip->MakeSamples();
    alGenBuffers(1, &buffer.m_id);
    alBufferData(buffer.m_id, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), clip->SampleRate());
    return buffer.m_id;
}

// Returns a channel that the caller holds until Release, or -1 if the sound is refused. A channel
// is taken while it is held or still playing, so a released sound that rings out keeps its channel
// until it ends.
int AudioOutput::Acquire(const AudioClipPtr& clip, bool oneShot, bool loop, float startAt) {
    const ALuint buffer = BufferFor(clip);
    int chosen = -1;
    int free = 0;
    int copies = 0;
    bool justStarted = false;
    for (int i = 0; const Channel& channel : m_channels) {
        const ALint state = StateOf(channel.m_source);
        if (channel.m_held || state == AL_PLAYING) {
            if (channel.m_buffer == buffer) {
                ++copies;
                ALfloat offset = 0;
                alGetSourcef(channel.m_source, AL_SEC_OFFSET, &offset);
                // AL_INITIAL is a copy that was acquired but has not been started by Update yet,
                // such as one from the same frame.
                justStarted |= state == AL_INITIAL || (state == AL_PLAYING && offset < SAME_START_SECONDS);
            }
        } else if (free++ == 0) {
            chosen = i;
        }
        ++i;
    }
    if (chosen < 0 || (!loop && justStarted)) return -1;
    // With 7 channels free a one-shot may take one, which leaves 6; with 6 free it is refused.
    // Other sounds may use the last ones.
    if (oneShot && (copies >= MAX_COPIES || free <= RESERVED_CHANNELS)) return -1;

    Channel& channel = m_channels[chosen];
    channel.m_held = true;
    channel.m_buffer = buffer;
    const float cycle = static_cast<float>(copies) * LOOP_STAGGER;
    // The third copy of a 4 s loop has copies = 2: 2 * 0.618 = 1.236, whose fraction 0.236 starts
    // it at about 0.94 s. The first copy starts at 0.
    channel.m_startAt = loop ? (cycle - std::floor(cycle)) * clip->Length() : startAt;
    // Rewinding puts the source in AL_INITIAL, the state from which Update starts it, and a buffer
    // cannot be changed on a playing or paused source.
    alSourceRewind(channel.m_source);
    alSourcei(channel.m_source, AL_BUFFER, static_cast<ALint>(buffer));
    return chosen;
}

void AudioOutput::Update(int channel, const Parameters& parameters) {
    const ALuint source = m_channels[channel].m_source;
    // OpenAL rejects a negative gain and a pitch of zero or less, hence the lower bounds.
    alSourcef(source, AL_GAIN, std::max(parameters.m_gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(parameters.m_pitch, 0.01f));
    alSourcei(source, AL_LOOPING, parameters.m_loop);
    // OpenAL's listener faces -z.
    alSource3f(source, AL_POSITION, parameters.m_position.x, parameters.m_position.y, -parameters.m_position.z);

    const ALint state = StateOf(source);
    if (state == AL_INITIAL && m_channels[channel].m_startAt > 0) {
        // Set before the source plays, and exchanged for 0 so that the offset is applied only
        // once.
        alSourcef(source, AL_SEC_OFFSET, std::exchange(m_channels[channel].m_startAt, 0.0f));
    }
    if (parameters.m_paused && state == AL_PLAYING) alSourcePause(source);
    // A stopped source matches neither line, so a sound that has ended is not started again by
    // further updates.
    if (!parameters.m_paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

// The channel must be one that Acquire returned, not -1.
void AudioOutput::Release(int channel, bool ringOut) {
    m_channels[channel].m_held = false;
    if (!ringOut) alSourceStop(m_channels[channel].m_source);
}

void AudioOutput::SetSuspended(bool suspended) {
    // Pauses the whole device and leaves the sources' own states alone, so sounds paused one by
    // one stay paused after resuming.
    suspended ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
}

void AudioOutput::Render(std::vector<float>& stereo) {
    // Needs the device from OpenMemory. The call counts frames, each a left and a right sample:
    // 960 floats are 480 frames.
    alcRenderSamplesSOFT(m_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

} // namespace engine
