#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"

class WeaponScriptable;

/// One unit of a team's composition.
struct UnitSpawnData {
    /// "soldier", "cavalry" or "archer".
    std::string UnitType;
    engine::Template UnitTemplate;
    /// Of either team; may be null.
    std::shared_ptr<WeaponScriptable> m_enemyWeapon;
    std::string Name;
    // The player's units take these from their weapon level instead.
    float Health = 0;
    float Strength = 0;
};
