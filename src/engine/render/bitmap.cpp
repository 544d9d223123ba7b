#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Larger pictures would not fit a texture on most phones.
constexpr int MAX_SIDE = 4096;

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

BitmapPtr DecodeImage(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_isPNG(stream) || IMG_isJPG(stream) ? IMG_Load_RW(stream, 0) : nullptr, SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded || std::max(decoded->w, decoded->h) > MAX_SIDE) return nullptr;

    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap->m_pixels.data(), rgba->w * 4);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    // SDL only reads the pixels.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.m_pixels.data()), bitmap.m_width,
                                           bitmap.m_height, 32, bitmap.m_width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (surface) IMG_SavePNG_RW(surface.get(), &stream, 0);
    return bytes;
}

} // namespace engine
