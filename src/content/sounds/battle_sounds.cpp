/*
 * Describes each battle sound as a recipe that plays voices, noise, sine sweeps and struck tones
 * on a `Synth`, and stores the results in the sound list. Recipes draw pitches and times from
 * `Synth::Between`, which is what makes the variants of a sound differ. Times in a recipe count in
 * seconds from the start of the clip, so the length passed to `Sound` or `Variants` has to cover
 * the last note; lengthen a note and that number may have to grow as well.
 */
#include <cmath>

#include "content/sounds/sound_list.h"

namespace content {
namespace {

using VXAudio::AudioClipList;

// Covers the latest possible shout, which starts at 0.35 s and lasts 1.4 s, ending at 1.75 s.
constexpr float CROWD_SECONDS = 1.8f;
/// Room for the many voices of the largest crowd.
constexpr float CROWD_PEAK = 0.8f;

/// Voices that come in one after another, over a roar that grows with their number. Each size of crowd is set
/// a step louder than the one below it, since a peak says little about how loud a crowd sounds.
AudioClipList Crowd(int voices, float decibels, Vowel vowel, Glide bend) {
    // Every shout draws its own pitch, and the bend then scales it, so all voices move alike from
    // different heights. The noise grows with the crowd: a gain of 0.36 for 3 voices and 1.68 for
    // 14.
    const Recipe shouts = [=](Synth& synth) {
        for (int i = 0; i < voices; ++i) {
            const float pitch = synth.Between(150, 290);
            const Note shout{synth.Between(0, 0.35f), synth.Between(0.9f, 1.4f), synth.Between(0.6f, 1), 0.12f, 0.8f};
            synth.Voice(shout, {pitch * bend.m_from, pitch * bend.m_to}, vowel);
        }
        synth.Noise({0, CROWD_SECONDS, 0.12f * static_cast<float>(voices), 0.4f, 1.5f}, vowel.m_low * 1.3f, 1.2f);
    };
    return Variants(2, CROWD_PEAK, CROWD_SECONDS, shouts, Decibels(decibels));
}

// Bends upwards: a voice drawn at 200 climbs from 170 to 210.
AudioClipList Charge(int voices, float decibels) {
    return Crowd(voices, decibels, AH, {0.85f, 1.05f});
}

// Starts high and falls: a voice drawn at 200 goes from 290 to 230, which sets it apart from the
// charge along with the other vowel.
AudioClipList Cheer(int voices, float decibels) {
    return Crowd(voices, decibels, EH, {1.45f, 1.15f});
}

/// Two strides of three hoofbeats, with the scuff of the ground; it loops. A horse is as loud on any ground.
AudioClipList Gallop(float scuffPitch, float scuffGain) {
    // The second stride starts at 0.42 s, half of the clip's 0.84 s, so the first beat of the next
    // pass falls just where a third stride would. Change the beats and the length together or the
    // loop will limp.
    const Recipe strides = [=](Synth& synth) {
        for (const float at : {0.0f, 0.09f, 0.2f, 0.42f, 0.51f, 0.62f}) {
            synth.Struck({at, 0.08f, synth.Between(0.7f, 1)}, synth.Between(170, 250), {1, 2.7f});
            synth.Noise({at, 0.07f, scuffGain}, scuffPitch);
        }
    };
    return Variants(2, 0.4f, 0.84f, strides, Decibels(-24));
}

/// The king's belly laugh: a falling row of syllables.
void Laugh(Synth& synth) {
    // Each syllable is 7% lower than the one before and a little longer, with a puff of noise 0.03
    // s ahead of it. From 170 the fourth starts its fall around 137; it ends at 0.89 s, within the
    // 0.95 s of the clip.
    const float pitch = synth.Between(150, 185);
    for (const float i : {0.0f, 1.0f, 2.0f, 3.0f}) {
        const float from = pitch * std::pow(0.93f, i);
        synth.Noise({0.2f * i, 0.05f, 0.3f, 0.02f}, 1100);
        synth.Voice({0.2f * i + 0.03f, 0.14f + 0.04f * i, 1, 0.02f, 1.5f}, {from * 1.1f, from * 0.9f}, OH);
    }
}

void Dismay(Synth& synth) {
    // One pitch is drawn for both cries, so the second always starts lower: from 250 it slides
    // from 210 to 175.
    const float pitch = synth.Between(230, 280);
    synth.Voice({0, 0.16f, 1, 0.02f, 1}, pitch, AH);
    synth.Voice({0.22f, 0.45f, 1, 0.03f, 1}, {pitch * 0.84f, pitch * 0.7f}, OH);
}

void LongFall(Synth& synth) {
    // The start is drawn but the end is fixed at 190, and the whistle joins 0.1 s later so that
    // both stop together at 1.2 s.
    synth.Voice({0, 1.2f, 1, 0.05f, 0.8f}, {synth.Between(380, 440), 190}, AH);
    synth.Sine({0.1f, 1.1f, 0.25f, 0.1f, 0.5f}, {1700, 500});
}

void Splat(Synth& synth) {
    // After the thump come three clinks with shrinking gaps, 0.14 s and then 0.09 s, and falling
    // gains of 0.27, 0.2 and 0.155, as when something bounces to rest. The last ends at 0.59 s of
    // 0.6 s.
    synth.Sine({0, 0.3f}, {synth.Between(130, 160), 45});
    synth.Noise({0, 0.16f, 0.7f}, {1200, 300});
    // The crown rolls off.
    for (const float at : {0.16f, 0.3f, 0.39f}) synth.Struck({at, 0.2f, 0.35f - at / 2}, 1900, {1, 1.6f, 2.5f});
}

void Oof(Synth& synth) {
    const float pitch = synth.Between(190, 340);
    // A second draw picks one of two vowels, each about half of the time, so variants differ in
    // more than pitch.
    synth.Voice({0, 0.26f, 1, 0.015f, 2}, {pitch, pitch * 0.6f}, synth.Between(0, 1) < 0.5f ? OO : OH);
    synth.Sine({0, 0.08f, 0.6f}, {700, 200});
}

void Rattle(Synth& synth) {
    // Sixteen links 0.06 s apart: the last starts at 0.9 s and ends at 0.99 s, just inside the
    // one-second clip.
    for (int link = 0; link < 16; ++link) {
        synth.Struck({0.06f * static_cast<float>(link), 0.09f}, synth.Between(500, 800), {1, 2.2f, 3.5f});
    }
    synth.Noise({0, 1.0f, 0.5f, 0.1f, 0.5f}, 140);
}

void DropIn(Synth& synth) {
    // The whistle falls until 0.1 s, the thump starts at that moment, and the voice follows at
    // 0.14 s and ends with the clip at 0.3 s.
    synth.Sine({0, 0.1f, 0.4f, 0.02f, 1}, {1500, 600});
    synth.Sine({0.1f, 0.16f}, {170, 60});
    const float pitch = synth.Between(220, 320);
    synth.Voice({0.14f, 0.16f, 0.6f, 0.02f, 1.5f}, {pitch, pitch * 1.3f}, AH);
}

} // namespace

void AddBattleSounds(VXAudio::AudioSoundList& sounds) {
    sounds.BattleStartSound = Sound(0.45f, 1.2f, [](Synth& synth) { Fanfare(synth, 0.2f, {{-5}, {2, 4.5f}}); });
    sounds.BattleEndSound = Sound(0.5f, 1.4f, [](Synth& synth) {
        synth.Sine({0, 0.5f}, {110, 50});
        synth.Struck({0, 1.4f, 0.7f}, 196, {1, 1.5f, 2.02f, 2.76f, 4.1f});
    });

    // From size to size the voices go 3, 6, 10, 14 and the level rises by 2 decibels. Cheers below
    // use the same steps, so a charge and a cheer of one size match; a lone cheer sits one step
    // lower still.
    sounds.SoldiersChargeSmall = Charge(3, -21);
    sounds.SoldiersChargeMedium = Charge(6, -19);
    sounds.SoldiersChargeLarge = Charge(10, -17);
    sounds.SoldiersChargeXLarge = Charge(14, -15);
    sounds.SoldiersCelebrateIndividual = Cheer(1, -23);
    sounds.SoldiersCelebrateSmall = Cheer(3, -21);
    sounds.SoldiersCelebrateMedium = Cheer(6, -19);
    sounds.SoldiersCelebrateLarge = Cheer(10, -17);
    sounds.SoldiersCelebrateXLarge = Cheer(14, -15);

    sounds.SoldierDeaths = Variants(6, 0.4f, 0.26f, Oof, Decibels(-20));
    sounds.SoldierFootsteps = Variants(4, 0.12f, 0.08f, [](Synth& synth) {
        synth.Sine({0, 0.07f}, {synth.Between(130, 190), 70});
        synth.Noise({0, 0.05f, 0.5f}, synth.Between(700, 1300));
    });
    // Heard with the button's own click, often many times in a row.
    sounds.UpgradeArmyEffects = Variants(3, 0.35f, 0.3f, DropIn);

    // The string is struck first and the rush of air follows 0.02 s later, fading out with the
    // clip's end at 0.28 s.
    sounds.ArrowLetLoose = Variants(3, 0.25f, 0.28f, [](Synth& synth) {
        synth.Struck({0, 0.16f}, synth.Between(200, 260), {1, 2, 3, 4});
        synth.Noise({0.02f, 0.26f, 0.6f, 0.04f, 3}, {3800, 1600}, 4);
    });
    sounds.ArrowImpact = Variants(3, 0.28f, 0.2f, [](Synth& synth) {
        synth.Noise({0, 0.025f}, 2200);
        synth.Struck({0, 0.2f}, synth.Between(290, 380), {1, 1.07f, 2.6f});
    });
    sounds.CavalryGallopGrass = Gallop(900, 0.35f);
    sounds.CavalryGallopSand = Gallop(2400, 0.55f);
    sounds.CavalryGallopSnow = Gallop(1400, 0.9f);

    sounds.CameraTransitions = Variants(2, 0.25f, 0.8f, [](Synth& synth) {
        synth.Noise({0, 0.8f, 1, 0.35f, 2}, {synth.Between(250, 400), 1500}, 1.5f);
    });
    sounds.SlowMotionEffects = Variants(2, 0.45f, 1.1f, [](Synth& synth) {
        synth.Noise({0, 1.1f, 0.7f, 0.05f, 2}, {2200, 120}, 2);
        synth.Sine({0, 1.1f, 1, 0.03f, 2}, {synth.Between(200, 260), 45});
    });

    sounds.KingTauntsStart = Variants(3, 0.45f, 0.95f, Laugh);
    sounds.KingTauntsLoss = Variants(2, 0.45f, 0.7f, Dismay);
    sounds.KingJumpOffSounds = Variants(2, 0.45f, 1.2f, LongFall);
    sounds.KingSplatSounds = Variants(2, 0.65f, 0.6f, Splat);
    sounds.PortcullisRaise = Sound(0.35f, 1.0f, Rattle);
    // Raising and lowering are the same tone swept in opposite directions, so the ear can tell
    // them apart.
    sounds.FlagRaise = Sound(0.25f, 0.6f, [](Synth& synth) { synth.Sine({0, 0.6f, 1, 0.05f, 0.5f}, {500, 1300}); });
    sounds.FlagLower = Sound(0.25f, 0.6f, [](Synth& synth) { synth.Sine({0, 0.6f, 1, 0.05f, 0.5f}, {1300, 450}); });
}

} // namespace content
