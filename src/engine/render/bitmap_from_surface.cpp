#include "engine/render/bitmap_from_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Rows converted at once: a band of a picture 4,096 pixels wide is a megabyte.
constexpr int BAND_ROWS = 64;

/// Rows [top, top + count) as RGBA, converted as the whole picture would be: through its palette and its colour key.
Surface BandAsRgba(SDL_Surface& decoded, int top, int count) {
    auto* rows = static_cast<uint8_t*>(decoded.pixels) + ptrdiff_t{top} * decoded.pitch;
    const Surface band(SDL_CreateRGBSurfaceWithFormatFrom(rows, decoded.w, count, decoded.format->BitsPerPixel,
                                                          decoded.pitch, decoded.format->format),
                       SDL_FreeSurface);
    if (!band) return {nullptr, SDL_FreeSurface};
    if (decoded.format->palette) SDL_SetSurfacePalette(band.get(), decoded.format->palette);
    if (Uint32 key = 0; SDL_GetColorKey(&decoded, &key) == 0) SDL_SetColorKey(band.get(), SDL_TRUE, key);
    return {SDL_ConvertSurfaceFormat(band.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

/// Adds a picture's rows up into a smaller bitmap: each target pixel takes the source pixels under it by the share of
/// each that it covers, their colour weighted by their alpha, so that clear pixels lend it no colour.
class Shrinker {
public:
    Shrinker(int width, int height, Bitmap& to)
        : m_to(to),
          m_height(height),
          m_rowsPerRow(static_cast<double>(height) / to.m_height),
          m_columnWeights(to.m_width + 1) {
        const double perColumn = static_cast<double>(width) / to.m_width;
        for (int x = 0; x < width; ++x) {
            const int column = std::min(static_cast<int>(x / perColumn), to.m_width - 1);
            const auto share = static_cast<float>(std::min(1.0, (column + 1) * perColumn - x));
            m_columns.push_back({column, share});
            m_columnWeights[column] += share;
            m_columnWeights[column + 1] += 1 - share;
        }
        // One spare column takes the shares that fall past the last.
        for (auto* sums : {&m_line, &m_sums, &m_nextSums}) sums->resize(size_t{4} * (to.m_width + 1));
    }

    /// The next source row, as RGBA.
    void Add(const uint8_t* rgba) {
        std::ranges::fill(m_line, 0.0f);
        for (const auto& [column, share] : m_columns) {
            const float alpha = rgba[3];
            const float pixel[4] = {rgba[0] * alpha, rgba[1] * alpha, rgba[2] * alpha, alpha};
            float* sums = &m_line[size_t{4} * column];
            for (int c = 0; c < 4; ++c) {
                sums[c] += share * pixel[c];
                sums[4 + c] += (1 - share) * pixel[c];
            }
            rgba += 4;
        }
        const double end = (m_row + 1) * m_rowsPerRow;
        const auto share = static_cast<float>(std::min(1.0, end - m_sourceRow));
        for (size_t i = 0; i < m_line.size(); ++i) {
            m_sums[i] += share * m_line[i];
            m_nextSums[i] += (1 - share) * m_line[i];
        }
        m_rowWeight += share;
        m_nextRowWeight += 1 - share;
        if (++m_sourceRow >= end - 1e-6 || m_sourceRow == m_height) Emit();
    }

private:
    void Emit() {
        if (m_row < m_to.m_height) {
            uint8_t* out = &m_to.m_pixels[size_t{4} * m_to.m_width * m_row];
            for (int x = 0; x < m_to.m_width; ++x, out += 4) {
                const float* sums = &m_sums[size_t{4} * x];
                for (int c = 0; c < 3; ++c) out[c] = sums[3] > 0 ? Byte(sums[c] / sums[3]) : 0;
                out[3] = Byte(sums[3] / (m_rowWeight * m_columnWeights[x]));
            }
        }
        ++m_row;
        std::swap(m_sums, m_nextSums);
        std::ranges::fill(m_nextSums, 0.0f);
        m_rowWeight = std::exchange(m_nextRowWeight, 0.0f);
    }

    struct Column {
        /// The target column that the source column falls in.
        int m_column;
        /// The share of the source column that it takes; the next takes the rest.
        float m_share;
    };

    Bitmap& m_to;
    const int m_height;
    const double m_rowsPerRow;
    std::vector<Column> m_columns;
    std::vector<float> m_columnWeights;
    /// Premultiplied colour and alpha of the source row, and of the target row and the next, by target column.
    std::vector<float> m_line, m_sums, m_nextSums;
    float m_rowWeight = 0, m_nextRowWeight = 0;
    int m_row = 0;
    int m_sourceRow = 0;
};

} // namespace

BitmapPtr BitmapFromSurface(SDL_Surface& decoded, int largestSide, const std::stop_token& stop) {
    const int side = std::max(decoded.w, decoded.h);
    const double scale = largestSide > 0 && side > largestSide ? static_cast<double>(largestSide) / side : 1;
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    auto bitmap = std::make_shared<Bitmap>(scaled(decoded.w), scaled(decoded.h));
    std::optional<Shrinker> shrinker;
    if (scale < 1) shrinker.emplace(decoded.w, decoded.h, *bitmap);
    const size_t rowBytes = size_t{4} * decoded.w;
    for (int top = 0; top < decoded.h; top += BAND_ROWS) {
        if (stop.stop_requested()) return nullptr;
        const int count = std::min(BAND_ROWS, decoded.h - top);
        const Surface band = BandAsRgba(decoded, top, count);
        if (!band) return nullptr;
        for (int y = 0; y < count; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(band->pixels) + ptrdiff_t{y} * band->pitch;
            if (shrinker) {
                shrinker->Add(row);
            } else {
                std::copy_n(row, rowBytes, &bitmap->m_pixels[rowBytes * (top + y)]);
            }
        }
    }
    return bitmap;
}

} // namespace engine
