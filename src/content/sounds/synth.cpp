/*
 * Turns a recipe of notes into the samples of an audio clip. An instrument method sets up
 * oscillators and filters for one note and hands `Add` a wave function, which `Add` calls once per
 * sample, shapes with the envelope and sums into the shared `m_samples`. `Finish` then scales the
 * mix and moves it out, so it comes last and only once. `Synthesise` wraps these steps in a
 * callback that makes a new `Synth` for each run.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/math.h"

namespace content {
namespace {

constexpr float STEP = 1.0f / Synth::SAMPLE_RATE;
constexpr float TURN = 2 * engine::PI;
// 9922.5 Hz, a little below half the sample rate. At half, the tangent in `Tune` would have no
// limit, and a partial above it would alias.
constexpr float HIGHEST_PITCH = 0.45f * Synth::SAMPLE_RATE;

/// A phase from 0 to 1 that follows a glide evenly in musical steps.
class Oscillator {
public:
    // Both ends must be above 0, since the slide is a ratio. From 440 to 880 Hz, the pitch passes
    // 622 Hz halfway through `seconds`.
    Oscillator(Glide pitch, float seconds)
        : m_pitch(pitch.m_from), m_slide(std::pow(pitch.m_to / pitch.m_from, STEP / seconds)) {}

    float Pitch() const { return m_pitch; }
    float Advance(float bend = 1) {
        m_pitch *= m_slide;
        m_phase += m_pitch * bend * STEP;
        m_phase -= std::floor(m_phase);
        return m_phase;
    }
    /// A sawtooth with its jump rounded off, which would otherwise alias.
    float Saw(float bend = 1) {
        const float phase = Advance(bend);
        const float width = m_pitch * STEP;
        // These two are above 0 only within a sample of the jump and pull both sides of it to 0:
        // -1 + 1 at phase 0, and nearly 1 - 1 just below phase 1.
        const float after = std::max(0.0f, 1 - phase / width);
        const float before = std::max(0.0f, 1 - (1 - phase) / width);
        return 2 * phase - 1 + after * after - before * before;
    }

private:
    float m_pitch;
    float m_slide;
    float m_phase = 0;
};

/// A state-variable filter.
class Filter {
public:
    Filter(float frequency, float sharpness) : m_damping(1 / sharpness) { Tune(frequency); }

    void Tune(float frequency) { m_gain = std::tan(engine::PI * std::min(frequency, HIGHEST_PITCH) * STEP); }
    // The damping factor keeps the gain at the centre at 1, whatever the sharpness.
    float BandPass(float input) { return m_damping * Step(input).x; }
    float LowPass(float input) { return Step(input).y; }

private:
    // Moves the state on by one sample, so a filter takes a single call per sample, to either
    // `BandPass` or `LowPass`.
    engine::Vec2 Step(float input) {
        const float band = (m_state.x + m_gain * (input - m_state.y)) / (1 + m_gain * (m_gain + m_damping));
        const engine::Vec2 output(band, m_state.y + m_gain * band);
        m_state = 2.0f * output - m_state;
        return output;
    }

    float m_damping;
    float m_gain = 0;
    engine::Vec2 m_state{0};
};

} // namespace

float Pitch(int semitones) {
    return 261.63f * std::exp2(static_cast<float>(semitones) / 12);
}

Synth::Synth(float seconds, uint64_t seed) : m_samples(static_cast<size_t>(seconds * SAMPLE_RATE)), m_random(seed) {}

/// `wave` is given the note's loudness at that moment, from 0 to 1.
template <class Wave>
void Synth::Add(const Note& note, Wave wave) {
    // Both limits keep the note inside the clip. The release below uses the shortened `count`, so
    // a note cut off by the end of the clip still fades out.
    const size_t first = std::min(static_cast<size_t>(note.m_start * SAMPLE_RATE), m_samples.size());
    const size_t count = std::min(static_cast<size_t>(note.m_seconds * SAMPLE_RATE), m_samples.size() - first);
    // Applied once per sample after the attack, this takes the level to about exp(-m_decay) by the
    // end: 0.0067 for 5, and 1 for 0.
    const float fade = std::exp(-note.m_decay * STEP / note.m_seconds);
    float level = 1;
    for (size_t i = 0; i < count; ++i) {
        // The attack must be above 0, or the first sample would be 0 / 0.
        const float rise = static_cast<float>(i) * STEP / note.m_attack;
        const float release = 4 * (1 - static_cast<float>(i) / static_cast<float>(count));
        if (rise > 1) level *= fade;
        const float loudness = level * std::min(rise, 1.0f) * std::min(release, 1.0f);
        m_samples[first + i] += note.m_gain * loudness * wave(loudness);
    }
}

void Synth::Sine(const Note& note, Glide pitch) {
    Oscillator tone(pitch, note.m_seconds);
    Add(note, [&](float) { return std::sin(TURN * tone.Advance()); });
}

void Synth::Brass(const Note& note, Glide pitch) {
    Oscillator tone(pitch, note.m_seconds);
    Oscillator vibrato(5.5f, 1);
    Filter bell(pitch.m_from, 1.1f);
    Add(note, [&](float loudness) {
        // The cutoff lies between 1.5 and 5.5 times the pitch, so the release darkens the tone as
        // well as quietening it.
        bell.Tune(tone.Pitch() * (1.5f + 4 * loudness));
        return bell.LowPass(tone.Saw(1 + 0.004f * std::sin(TURN * vibrato.Advance())));
    });
}

void Synth::Struck(const Note& note, float pitch, std::initializer_list<float> partials) {
    Note partial = note;
    for (const float multiple : partials) {
        // A partial that is too high is skipped but still counts for the falloff: the third has
        // 0.3 of the gain and 0.49 of the length either way.
        if (pitch * multiple < HIGHEST_PITCH) Sine(partial, pitch * multiple);
        partial.m_gain *= 0.55f;
        partial.m_seconds *= 0.7f;
    }
}

// The make-up gain is fixed for the whole note by the higher end of the glide: at 1000 Hz, a
// sharpness of 1 gives 2 and a sharpness of 4 gives 4.
void Synth::Noise(const Note& note, Glide centre, float sharpness) {
    Oscillator sweep(centre, note.m_seconds);
    Filter band(centre.m_from, sharpness);
    // A narrow or low band passes less of the noise.
    const float makeUp = std::sqrt(sharpness * 4000 / std::max(centre.m_from, centre.m_to));
    Add(note, [&](float) {
        // Only the pitch of the sweep matters here, but it takes `Advance` to move it.
        sweep.Advance();
        band.Tune(sweep.Pitch());
        return makeUp * band.BandPass(Between(-1, 1));
    });
}

void Synth::Voice(const Note& note, Glide pitch, Vowel vowel) {
    Oscillator throat(pitch, note.m_seconds);
    // The draws share one random sequence, so adding or moving one changes how the existing seeds
    // sound.
    Oscillator wobble(Between(5, 8), 1);
    const float build = Between(0.93f, 1.12f);
    Filter low(vowel.m_low * build, 5);
    Filter high(vowel.m_high * build, 7);
    Add(note, [&](float) {
        // A triangle wave that bends the pitch by up to 1.75% either way.
        const float bend = 1 + 0.07f * (std::abs(wobble.Advance() - 0.5f) - 0.25f);
        const float source = throat.Saw(bend) + Between(-0.15f, 0.15f);
        return 3 * low.BandPass(source) + 2 * high.BandPass(source);
    });
}

engine::AudioClip::Samples Synth::Finish(float volume, float loudness) {
    // The floor keeps a silent mix from dividing by 0.
    float peak = 1e-6f;
    for (const float sample : m_samples) peak = std::max(peak, std::abs(sample));
    float gain = volume / peak;
    // Measured before scaling. A peak of 0.5 and a volume of 0.8 give a gain of 1.6; a loudest RMS
    // of 0.2 with a loudness of 0.25 then limits it to 1.25.
    if (loudness > 0) gain = std::min(gain, loudness / std::max(Loudest(m_samples), 1e-6f));
    for (float& sample : m_samples) sample *= gain;
    return std::move(m_samples);
}

float Synth::Loudest(const engine::AudioClip::Samples& samples) {
    const size_t window = std::min<size_t>(SAMPLE_RATE / 10, samples.size());
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        // Dropping the sample that leaves the window saves adding up the whole window at each
        // step.
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(std::max<size_t>(window, 1))));
}

engine::AudioClipPtr Synthesise(float volume, float seconds, Recipe recipe, uint64_t seed, float loudness) {
    // Everything is captured by value, because the clip may run this after `Synthesise` has
    // returned.
    return std::make_shared<engine::AudioClip>(seconds, Synth::SAMPLE_RATE, [=, recipe = std::move(recipe)] {
        Synth synth(seconds, seed);
        recipe(synth);
        return synth.Finish(volume, loudness);
    });
}

// Levels below full scale are negative: -20 gives 0.1, and 0 gives 1.
float Decibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

} // namespace content
