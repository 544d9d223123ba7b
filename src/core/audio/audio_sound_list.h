/*
 * Groups the game's sounds into named slots, which the audio hook supplies and AudioManager hands
 * out by const reference. A default-built slot has no clip and a default-built list is empty, so
 * callers can read NO_SOUNDS like a filled set, with no null check.
 */
#pragma once

#include "core/audio/audio_clip_reference.h"

namespace VXAudio {

/// Every sound of the game, by the moment that it marks. Callers pick one of a list.
struct AudioSoundList {
    // A slot's volume is a factor, not a final level: 0.5 here on a channel with a base volume of
    // 0.8 starts at 0.4.
    AudioClipReference BattleStartSound;
    AudioClipReference BattleEndSound;
    AudioClipReference FlagLower;
    AudioClipReference FlagRaise;
    AudioClipReference PortcullisRaise;
    AudioClipReference UpgradeWeapon;
    AudioClipReference UnableToUpgrade;
    AudioClipReference FormationChange;
    AudioClipReference FormationUnlocked;
    AudioClipReference OfflineEarnings;
    AudioClipReference HapticsOn;
    AudioClipReference HapticsOff;
    AudioClipReference NewWeapon;
    AudioClipReference SettingsClose;
    AudioClipReference SettingsOpen;
    AudioClipReference LevelFail;
    AudioClipReference LevelWin;
    AudioClipReference WinningsCollect;
    AudioClipReference WinningsCollectDouble;
    AudioClipReference ChestOpen;
    AudioClipReference RewardedKey;
    AudioClipReference RewardedCash;
    AudioClipReference RewardedFormation;
    AudioClipReference RewardedTopPrize;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    // A slot does not say whether it loops or which channel it uses. The caller passes both to
    // AudioManager::Play, for music as for other sounds.
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;

    // The slots from here on hold variants and may be empty. RandomClip covers that case, while
    // indexing a list directly needs a size check first.
    AudioClipList KingTauntsStart;
    AudioClipList KingTauntsLoss;
    AudioClipList KingJumpOffSounds;
    AudioClipList KingSplatSounds;
    AudioClipList CavalryGallopGrass;
    AudioClipList CavalryGallopSnow;
    AudioClipList CavalryGallopSand;
    // Sizes are labels only: no thresholds are kept here, so the caller decides which list fits.
    AudioClipList SoldiersCelebrateIndividual;
    AudioClipList SoldiersCelebrateSmall;
    AudioClipList SoldiersCelebrateMedium;
    AudioClipList SoldiersCelebrateLarge;
    AudioClipList SoldiersCelebrateXLarge;
    AudioClipList SoldiersChargeSmall;
    AudioClipList SoldiersChargeMedium;
    AudioClipList SoldiersChargeLarge;
    AudioClipList SoldiersChargeXLarge;
    AudioClipList SoldierDeaths;
    AudioClipList SoldierFootsteps;
    AudioClipList CameraTransitions;
    AudioClipList UpgradeArmyEffects;
    AudioClipList SlowMotionEffects;
    AudioClipList ArrowLetLoose;
    AudioClipList ArrowImpact;
};

/// Every slot silent.
inline const AudioSoundList NO_SOUNDS;

} // namespace VXAudio
