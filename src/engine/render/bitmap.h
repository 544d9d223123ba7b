#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: RGBA bytes with straight alpha, top row first. It needs no GL context; the renderer
/// keeps a texture for it while it lives.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(size_t{4} * width * height) {}

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    /// Raise this after changing the pixels, and the renderer uploads them again.
    uint32_t m_revision = 0;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

/// From PNG or JPEG bytes; nothing for anything else.
BitmapPtr DecodeImage(std::string_view bytes);
/// The same, shrunk where it is larger to `largestSide` pixels a side, its shape kept to within half a pixel, so that
/// it shows at the same size anywhere up to that; nothing once `stop` is asked. Any thread may call it.
BitmapPtr DecodeImage(std::string_view bytes, int largestSide, std::stop_token stop);
/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

} // namespace engine
