#pragma once

#include "engine/render/bitmap.h"

// Pictures of what can be won. Each is drawn once, when it is first asked for.
namespace content {

engine::BitmapPtr ClosedChestPicture();
engine::BitmapPtr OpenChestPicture();
engine::BitmapPtr CoinPilePicture();
engine::BitmapPtr KeyPicture();

} // namespace content
