#include "content/sounds/sound_list.h"

namespace content {

void BuildAudio(VXAudio::AudioInterface& audio) {
    const auto master = audio.m_audioMixer.AddGroup("Master");
    audio.m_audioMixer.AddGroup("Music", master);
    audio.m_audioMixer.AddGroup("SFX", master);
    audio.m_allSnapshot = {{1, 1, 1}};
    audio.m_noneSnapshot = {{0, 0, 0}};
    audio.m_musicSnapshot = {{1, 1, 0}};
    audio.m_sfxSnapshot = {{1, 0, 1}};

    AddMenuSounds(audio.m_audioSoundList);
    AddBattleSounds(audio.m_audioSoundList);
}

VXAudio::AudioClipReference Sound(float volume, float seconds, Recipe recipe) {
    // A channel keeps the volume of the last clip that it played for its one-shots too, so the level is part of
    // the clip and every reference stays at 1.
    return {Synthesise(volume, seconds, std::move(recipe))};
}

VXAudio::AudioClipList Variants(int count, float volume, float seconds, const Recipe& recipe, float loudness) {
    VXAudio::AudioClipList clips;
    for (int seed = 1; seed <= count; ++seed) clips.push_back({Synthesise(volume, seconds, recipe, seed, loudness)});
    return clips;
}

void Fanfare(Synth& synth, float beatSeconds, std::initializer_list<Beat> tune) {
    float start = 0;
    for (const auto& [semitones, length] : tune) {
        const float seconds = length * beatSeconds;
        synth.Brass({start, seconds * 1.1f, 1, 0.03f, 0.6f}, Pitch(semitones));
        synth.Brass({start, seconds * 1.1f, 0.5f, 0.04f, 0.6f}, Pitch(semitones - 12) * 1.003f);
        start += seconds;
    }
}

} // namespace content
