#include "content/sounds/impact_sounds.h"

#include <array>

#include "content/sounds/synth.h"

namespace content {
namespace {

void Thud(Synth& synth, float pitch, float seconds) {
    synth.Sine({0, seconds}, {pitch * synth.Between(0.9f, 1.15f), pitch * 0.4f});
    synth.Noise({0, 0.03f, 0.7f}, 1800);
}

void Bonk(Synth& synth) {
    Thud(synth, 190, 0.1f);
    synth.Struck({0, 0.14f}, synth.Between(380, 620), {1, 2.6f, 4.3f});
}

void Clang(Synth& synth) {
    Thud(synth, 170, 0.08f);
    synth.Struck({0, 0.34f, 0.9f}, synth.Between(1050, 1600), {1, 1.47f, 2.09f, 2.56f, 3.9f});
}

void Crunch(Synth& synth) {
    Thud(synth, 130, 0.26f);
    synth.Noise({0, 0.14f, 0.6f}, {900, 250});
    synth.Struck({0, 0.3f, 0.4f}, synth.Between(380, 520), {1, 1.6f, 2.8f});
}

/// Levelled by loudness, so that no variant of a blow stands out of a fight.
std::vector<engine::AudioClipPtr> Blows(float volume, float decibels, const Recipe& recipe) {
    constexpr int VARIANTS = 5;
    constexpr float SECONDS = 0.35f;
    std::vector<engine::AudioClipPtr> clips(VARIANTS);
    for (int seed = 0; seed < VARIANTS; ++seed) {
        clips[seed] = Synthesise(volume, SECONDS, recipe, seed, Decibels(decibels));
    }
    return clips;
}

} // namespace

const std::vector<engine::AudioClipPtr>& ImpactSounds(Impact impact) {
    // A heavy weapon lands a little harder than the others, but not so much that it drowns them.
    static const std::array sounds{Blows(0.45f, -24, Bonk), Blows(0.4f, -23.5f, Clang), Blows(0.5f, -21, Crunch)};
    return sounds[static_cast<size_t>(impact)];
}

} // namespace content
