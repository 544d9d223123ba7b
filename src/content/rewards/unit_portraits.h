#pragma once

#include "engine/render/bitmap.h"

// The rewarded units in our colours, drawn from the models that fight.
namespace content {

engine::BitmapPtr ArcherPortrait();
engine::BitmapPtr CavalryPortrait();

} // namespace content
