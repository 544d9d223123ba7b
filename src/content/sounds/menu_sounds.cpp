/*
 * Builds the sounds of the menus and rewards from a few small makers: blips for buttons, swishes
 * for panels, runs of chimes for unlocks and pouring coins for money. The makers take only what
 * varies, such as pitch, gap or duration, and work out the clip length from it where it depends on
 * them. `AddMenuSounds` fills the list, and some entries reuse a sound assigned earlier, so the
 * order of those lines matters.
 */
#include "content/sounds/sound_list.h"

namespace content {
namespace {

using VXAudio::AudioClipReference;

// Also added to the length of the clips that end on a chime, so that the last one can ring out.
constexpr float CHIME_SECONDS = 0.55f;

/// A soft, rounded click that bends up or down.
AudioClipReference Blip(float volume, Glide pitch) {
    return Sound(volume, 0.11f, [=](Synth& synth) {
        synth.Sine({0, 0.11f}, pitch);
        synth.Noise({0, 0.012f, 0.25f}, 3000);
    });
}

void Chime(Synth& synth, float start, int semitones, float gain = 1) {
    synth.Struck({start, CHIME_SECONDS, gain}, Pitch(semitones), {1, 2, 4.2f});
}

/// A run of chimes, `gap` seconds apart.
AudioClipReference Chimes(float volume, float gap, const std::vector<int>& notes) {
    // Five notes 0.06 s apart give a clip of 0.85 s; the last starts at 0.24 s and ends at 0.79 s.
    // The capture copies the notes, so the recipe does not depend on the caller's temporary list.
    return Sound(volume, gap * static_cast<float>(notes.size()) + CHIME_SECONDS, [=](Synth& synth) {
        for (size_t i = 0; i < notes.size(); ++i) Chime(synth, gap * static_cast<float>(i), notes[i]);
    });
}

/// Coins pouring for that long, ending on a bright ding.
AudioClipReference Coins(float volume, float seconds) {
    return Sound(volume, seconds + CHIME_SECONDS, [=](Synth& synth) {
        // Steps of 0.035 to 0.07 s put 5 to 9 coins into 0.3 s. The step is never zero, so the
        // loop ends. The higher of the two closing chimes starts exactly at `seconds` and rings to
        // the end of the clip.
        float at = 0;
        while (at < seconds) {
            synth.Struck({at, 0.14f, synth.Between(0.4f, 0.8f)}, synth.Between(2000, 2900), {1, 1.52f, 2.3f});
            at += synth.Between(0.035f, 0.07f);
        }
        Chime(synth, seconds - 0.07f, 23);
        Chime(synth, seconds, 28);
    });
}

AudioClipReference Swish(Glide centre) {
    return Sound(0.25f, 0.22f, [=](Synth& synth) { synth.Noise({0, 0.22f, 1, 0.08f, 2}, centre, 2); });
}

void Victory(Synth& synth) {
    // The notes before the last fill six beats of 0.12 s, so the last begins at 0.72 s. The brass
    // chord, the high chime and the noise all start at that time; change the tempo or the notes
    // and it must be worked out again.
    Fanfare(synth, 0.12f, {{7}, {12}, {16}, {19, 2}, {16}, {19, 6}});
    for (const int semitones : {12, 16}) synth.Brass({0.72f, 0.85f, 0.6f, 0.04f, 1}, Pitch(semitones));
    Chime(synth, 0.72f, 31, 0.6f);
    synth.Noise({0.72f, 0.8f, 0.3f}, 7000);
}

void Defeat(Synth& synth) {
    // Three notes, each a semitone lower, start at 0, 0.27 and 0.54 s. The closing note follows at
    // 0.81 s and sags by two more semitones.
    for (int i = 0; i < 3; ++i) synth.Brass({0.27f * static_cast<float>(i), 0.27f, 1, 0.07f, 1}, Pitch(-2 - i));
    synth.Brass({0.81f, 0.75f, 1, 0.08f, 1}, {Pitch(-5), Pitch(-7)});
}

void Anvil(Synth& synth) {
    // The pitch depends on the time of the blow: 880 for the first and 1104 for the second, which
    // ends with the clip at 0.66 s.
    for (const float at : {0.0f, 0.16f}) {
        synth.Struck({at, 0.5f}, 880 + 1400 * at, {1, 2.4f, 3.9f, 5.4f});
        synth.Noise({at, 0.03f, 0.7f}, 4000);
    }
}

void Chest(Synth& synth) {
    // A knock, a low creak that overlaps it, then a rising tone that stops at 0.4 s, the full
    // length of the clip.
    synth.Struck({0, 0.09f}, 210, {1, 2.3f, 3.7f});
    synth.Brass({0.05f, 0.22f, 0.3f, 0.05f, 1}, {70, 150});
    synth.Sine({0.24f, 0.16f, 0.9f}, {300, 900});
}

} // namespace

void AddMenuSounds(VXAudio::AudioSoundList& sounds) {
    sounds.ButtonPositive = Blip(0.4f, {520, 880});
    sounds.ButtonNegative = Blip(0.35f, {520, 300});
    sounds.AutoButton = Blip(0.2f, 700);
    sounds.HapticsOn = Blip(0.4f, {180, 360});
    sounds.HapticsOff = Blip(0.4f, {320, 150});
    sounds.Talk = Blip(0.15f, {420, 460});
    sounds.SettingsOpen = Swish({500, 2400});
    sounds.SettingsClose = Swish({2400, 500});
    sounds.FormationChange = Swish({900, 1800});
    // Two low notes, the second lower, with 0.02 s of silence between them so that they are heard
    // as separate.
    sounds.UnableToUpgrade = Sound(0.35f, 0.28f, [](Synth& synth) {
        synth.Brass({0, 0.11f, 1, 0.01f, 1}, 150);
        synth.Brass({0.13f, 0.15f, 1, 0.01f, 1}, 118);
    });

    sounds.UpgradeWeapon = Sound(0.5f, 0.66f, Anvil);
    sounds.NewWeapon = Chimes(0.5f, 0.06f, {12, 16, 19, 24, 28});
    sounds.FormationUnlocked = Chimes(0.5f, 0.09f, {7, 12, 16, 19});
    // Takes whatever the source entry holds at this moment, so it has to stay below the line that
    // sets it. The same goes for the other entries that are copied from the list.
    sounds.RewardedFormation = sounds.FormationUnlocked;
    sounds.NewRecord = Chimes(0.5f, 0.08f, {16, 19, 24, 19, 24, 28});
    sounds.RewardedKey = Chimes(0.45f, 0.07f, {21, 26, 33});
    sounds.PrizeBoxKeyUnlocked = sounds.RewardedKey;

    sounds.WinningsCollect = Coins(0.45f, 0.3f);
    sounds.WinningsCollectDouble = Coins(0.5f, 0.75f);
    sounds.OfflineEarnings = Coins(0.45f, 0.5f);
    sounds.RewardedCash = Coins(0.4f, 0.18f);
    sounds.PrizeBoxCoins = sounds.RewardedCash;
    sounds.ChestOpen = Sound(0.5f, 0.4f, Chest);
    sounds.RewardedTopPrize = Sound(0.55f, 1.0f, [](Synth& synth) {
        Fanfare(synth, 0.1f, {{12}, {12}, {12}, {19, 6}});
    });
    sounds.PrizeBoxTopReward = sounds.RewardedTopPrize;

    sounds.LevelWin = Sound(0.6f, 1.6f, Victory);
    sounds.LevelFail = Sound(0.38f, 1.6f, Defeat);
}

} // namespace content
