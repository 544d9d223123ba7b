#pragma once

#include <stop_token>

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace engine {

/// Copies a decoded picture into a bitmap, shrunk to `largestSide` pixels a side where it is larger, a band of rows
/// at a time, so that no second copy of the whole picture is made. Nothing once `stop` is asked.
BitmapPtr BitmapFromSurface(SDL_Surface& decoded, int largestSide, const std::stop_token& stop);

} // namespace engine
