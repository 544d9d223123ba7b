#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A mono sound. Its samples are made when it is first heard, so a silent run never pays for them.
class AudioClip {
public:
    /// From -1 to 1.
    using Samples = std::vector<float>;

    AudioClip(float seconds, int sampleRate, std::function<Samples()> make)
        : m_seconds(seconds), m_sampleRate(sampleRate), m_make(std::move(make)) {}

    /// In seconds.
    float Length() const { return m_seconds; }
    int SampleRate() const { return m_sampleRate; }
    Samples MakeSamples() const { return m_make(); }

private:
    float m_seconds;
    int m_sampleRate;
    std::function<Samples()> m_make;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
