/*
 * Makes detailed pictures and encodes pictures in memory; a failed encoding gives an empty string.
 */
#include "support/jpeg.h"

#include <SDL_image.h>

std::string EncodeJpeg(const engine::Bitmap& bitmap) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.m_pixels.data()), bitmap.m_width,
                                           bitmap.m_height, 32, bitmap.m_width * 4, SDL_PIXELFORMAT_RGBA32);
    // Far more than a JPEG of the pictures that the tests make.
    std::string bytes(size_t{4} << 20, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!surface || IMG_SaveJPG_RW(surface, stream, 0, 90) != 0) bytes.clear();
    // The stream's position is the length of the JPEG, so it is read before the stream closes.
    bytes.resize(bytes.empty() ? 0 : static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

engine::Bitmap Detailed(int width, int height) {
    engine::Bitmap bitmap(width, height);
    for (size_t i = 0; i < bitmap.m_pixels.size(); ++i) {
        const size_t pixel = i / 4;
        // The multiplication scrambles the low bytes: pixel 1 gets 177, 121 and 55, with an opaque
        // alpha of 255.
        bitmap.m_pixels[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(pixel * pixel * 2654435761u >> (8 * (i % 4)));
    }
    return bitmap;
}
