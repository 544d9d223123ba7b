#pragma once

#include "content/sounds/synth.h"
#include "core/audio/audio_interface.h"

namespace content {

/// Sets up the audio hook: the mixer, its snapshots and every sound.
void BuildAudio(VXAudio::AudioInterface& audio);

void AddMenuSounds(VXAudio::AudioSoundList& sounds);
void AddBattleSounds(VXAudio::AudioSoundList& sounds);

VXAudio::AudioClipReference Sound(float volume, float seconds, Recipe recipe);
/// The same recipe with `count` different seeds, so that a frequent sound does not repeat itself. A `loudness`
/// levels the variants, as `Synth::Finish` does.
VXAudio::AudioClipList Variants(int count, float volume, float seconds, const Recipe& recipe, float loudness = 0);

/// One note of a tune: semitones above middle C, and its length in beats.
struct Beat {
    int m_semitones;
    float m_length = 1;
};
/// Plays the tune on a horn with a second one an octave below.
void Fanfare(Synth& synth, float beatSeconds, std::initializer_list<Beat> tune);

} // namespace content
