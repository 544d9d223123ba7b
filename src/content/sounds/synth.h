#pragma once

#include <functional>
#include <initializer_list>

#include "engine/audio/audio_clip.h"
#include "platform/random.h"

namespace content {

/// A value that slides over the length of a note, such as a pitch in Hz.
struct Glide {
    Glide(float steady) : m_from(steady), m_to(steady) {}
    Glide(float from, float to) : m_from(from), m_to(to) {}

    float m_from;
    float m_to;
};

/// When a note sounds and how loud. It rises over `m_attack`, then dies away to nothing at its end.
struct Note {
    float m_start = 0;
    float m_seconds = 0.1f;
    float m_gain = 1;
    float m_attack = 0.003f;
    /// 0 holds the note and then lets go; 5 is a pluck.
    float m_decay = 5;
};

/// The two resonances, in Hz, that make a vowel.
struct Vowel {
    float m_low;
    float m_high;
};
inline constexpr Vowel AH{780, 1250};
inline constexpr Vowel EH{560, 1850};
inline constexpr Vowel OH{480, 860};
inline constexpr Vowel OO{330, 780};

/// The pitch in Hz of the note that many semitones above middle C.
float Pitch(int semitones);

/// Mixes notes of a few simple instruments into one sound.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    Synth(float seconds, uint64_t seed);

    void Sine(const Note& note, Glide pitch);
    /// A buzzing tone that brightens as it swells, like a horn.
    void Brass(const Note& note, Glide pitch);
    /// Struck partials at these multiples of the pitch; the higher ones die first.
    void Struck(const Note& note, float pitch, std::initializer_list<float> partials);
    /// Noise around a frequency; a greater `sharpness` narrows it towards a whistle.
    void Noise(const Note& note, Glide centre, float sharpness = 1);
    void Voice(const Note& note, Glide pitch, Vowel vowel);

    /// For variation between the variants of a sound.
    float Between(float min, float max) { return m_random.Range(min, max); }

    /// The mix, scaled so that its peak is `volume`. With a `loudness`, it is scaled instead so that its loudest
    /// tenth of a second has that RMS, short of a peak over `volume`: variants then sound equally loud, and a
    /// sound with a low crest is not louder than its peak suggests.
    engine::AudioClip::Samples Finish(float volume, float loudness = 0);

private:
    template <class Wave>
    void Add(const Note& note, Wave wave);
    /// The RMS of the loudest tenth of a second.
    static float Loudest(const engine::AudioClip::Samples& samples);

    engine::AudioClip::Samples m_samples;
    platform::Random m_random;
};

using Recipe = std::function<void(Synth&)>;

/// A clip that follows the recipe when it is first heard. Different seeds give variants of it.
engine::AudioClipPtr Synthesise(float volume, float seconds, Recipe recipe, uint64_t seed = 0, float loudness = 0);

/// A loudness in decibels below full scale, as an RMS for `Finish`.
float Decibels(float decibels);

} // namespace content
