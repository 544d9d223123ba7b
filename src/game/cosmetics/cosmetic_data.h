#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/template.h"

/// Something that the player can unlock. In this game, a formation.
struct CosmeticData {
    std::string clientID;
    /// The localisation key of its name.
    std::string localKey;
    engine::Template itemTemplate;
    engine::BitmapPtr displayImage;
};
