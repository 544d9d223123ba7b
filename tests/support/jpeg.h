#pragma once

#include <string>

#include "engine/render/bitmap.h"

/// The bytes of a baseline JPEG of the picture, as SDL_image writes one.
std::string EncodeJpeg(const engine::Bitmap& bitmap);

/// A picture of `width` by `height` full of detail, so that most of a JPEG of it is its scan.
engine::Bitmap Detailed(int width, int height);
