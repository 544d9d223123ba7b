#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"
#include "engine/scene/template.h"

/// A weapon set: what an agent holds in each hand. Either may be empty.
class WeaponScriptable {
public:
    /// One weapon of the game's list, shared by every set that holds it.
    struct WeaponData {
        std::string clientID;
        /// Carries a `Weapon`.
        engine::Template weaponObject;
        engine::BitmapPtr weaponSprite;
        /// As the last lookup of this weapon had it.
        bool twoHanded = false;
        std::vector<engine::AudioClipPtr> audioClipImpacts;
    };

    std::shared_ptr<WeaponData> leftHandWeapon;
    std::shared_ptr<WeaponData> rightHandWeapon;
};

using WeaponDataPtr = std::shared_ptr<WeaponScriptable::WeaponData>;
