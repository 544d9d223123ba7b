#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/math.h"

namespace engine {

/// An OpenAL device with a fixed number of channels, behind a limiter.
class AudioOutput {
public:
    struct Parameters {
        float m_gain = 1;
        float m_pitch = 1;
        bool m_loop = false;
        bool m_paused = false;
        /// In the listener's frame; zero plays the same in both ears.
        Vec3 m_position{0};
    };

    /// Nothing when there is no such device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    static std::unique_ptr<AudioOutput> OpenMemory(int sampleRate);

    AudioOutput(ALCdevice* device, ALCcontext* context);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Gives the clip a channel, to start `startAt` seconds in. A one-shot gets none (-1) when the mix is already full
    /// of it or of others, and a clip that does not loop none when another copy of it has only just started.
    int Acquire(const AudioClipPtr& clip, bool oneShot, bool loop, float startAt = 0);
    /// Starts the channel if it has not started yet.
    void Update(int channel, const Parameters& parameters);
    /// Frees the channel, at once or when its clip has rung out.
    void Release(int channel, bool ringOut);

    void SetSuspended(bool suspended);
    void Render(std::vector<float>& stereo);

private:
    struct Channel {
        ALuint m_source = 0;
        ALuint m_buffer = 0;
        bool m_held = false;
        /// Seconds into the clip at which it starts.
        float m_startAt = 0;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> m_clip;
        ALuint m_id = 0;
    };

    ALuint BufferFor(const AudioClipPtr& clip);

    ALCdevice* m_device;
    ALCcontext* m_context;
    std::array<Channel, 40> m_channels;
    std::vector<Buffer> m_buffers;
};

} // namespace engine
