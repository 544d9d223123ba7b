/*
 * Measures text and turns characters into quads of a shared atlas. `GetGlyph` rounds the wanted
 * size to a raster size and looks in the cache; on a miss, `Font` rasterises the character with
 * SDL_ttf and `Pack` copies its coverage into the atlas. Results are in ems, so they hold at
 * whatever size the text is drawn. The cache and the atlas are replaced together, which makes
 * glyphs handed out earlier stale.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/platform.h"

namespace engine::ui {
namespace {

// SDL_ttf measures in whole pixels, so a large size keeps the rounding small: one pixel here is
// 0.0025 em.
constexpr int MEASURING_SIZE = 400;
/// Glyphs are rasterised at few sizes, mostly above the size drawn, so they stay sharp between pixels.
constexpr std::array RASTER_SIZES{16, 24, 32, 48, 64, 96, 128, 192, 256};
constexpr int FIRST_ATLAS_SIZE = 1024;
constexpr int LARGE_ATLAS_SIZE = 2048;
constexpr int WHITE_SIZE = 4;
// Quads reach one pixel beyond their ink, so two pixels keep neighbours from showing in each
// other's edges.
constexpr int PADDING = 2;

int RasterSize(float pixelsPerEm) {
    // 20 pixels an em asks for 26.6 and gets 32; 50 asks for 64; 100 gets 128. Above 256 the
    // largest size is used and stretched.
    const float wanted = pixelsPerEm < 48 ? pixelsPerEm * 1.33f : std::max(pixelsPerEm, 64.0f);
    const auto found = std::ranges::find_if(RASTER_SIZES, [&](int size) { return size >= wanted; });
    return found == RASTER_SIZES.end() ? RASTER_SIZES.back() : *found;
}

} // namespace

/// A glyph's coverage, cropped.
struct Fonts::Ink {
    glm::ivec2 m_size{0};
    /// From the pen on the baseline, y up.
    Vec2 m_centre{0};
    // Row by row, `m_size.x` bytes to a row; empty when there is nothing to draw.
    std::vector<uint8_t> m_alpha;
};

class Fonts::Font {
public:
    explicit Font(const char* resource) {
        // SDL_ttf counts its initialisations, so each font can pair its own with the `TTF_Quit` in
        // its destructor.
        TTF_Init();
        if (const auto path = platform::Get().m_resources.Find(resource)) m_font = TTF_OpenFont(path->c_str(), m_size);
        if (!m_font) platform::LogWarning("The font {} cannot be opened", resource);
        // Hinting would fit outlines to the pixels of one size, while these are measured and drawn
        // at others.
        if (m_font) TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }

    ~Font() {
        if (m_font) TTF_CloseFont(m_font);
        TTF_Quit();
    }

    float WidthInEms(std::u32string_view text) {
        // The fonts hold nothing beyond the basic plane.
        std::vector<Uint16> units;
        for (const char32_t character : text) units.push_back(character > 0xFFFF ? '?' : character);
        // SDL_ttf reads up to a terminating zero.
        units.push_back(0);
        int width = 0;
        if (Select(MEASURING_SIZE, 0)) TTF_SizeUNICODE(m_font, units.data(), &width, nullptr);
        return static_cast<float>(width) / MEASURING_SIZE;
    }

    float HeightInEms(char32_t character) {
        int top = 0;
        if (Select(MEASURING_SIZE, 0)) TTF_GlyphMetrics32(m_font, character, nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / MEASURING_SIZE;
    }

    Ink Rasterise(char32_t character, int size, int outline) {
        if (!Select(size, outline)) return {};
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(m_font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};
        const auto alphaAt = [&](int x, int y) -> uint8_t {
            // The blended surface has 32-bit pixels with alpha in the top byte. `pitch` is in
            // bytes, so a quarter of it is the pixels in a row.
            return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
        };

        // The box starts inside out, so the first inked pixel sets both corners. `end` is
        // exclusive, and still 0 after the scan if there was no ink, as for a space.
        glm::ivec2 first{surface->w, surface->h}, end{0};
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (alphaAt(x, y) == 0) continue;
                first = glm::min(first, {x, y});
                end = glm::max(end, {x + 1, y + 1});
            }
        }
        if (end.x == 0) return {};

        Ink ink{.m_size = end - first};
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) ink.m_alpha.push_back(alphaAt(x, y));
        }
        // The surface begins at the pen and the ascent, unless the glyph reaches beyond those.
        int left = 0, top = 0;
        TTF_GlyphMetrics32(m_font, character, &left, nullptr, nullptr, &top, nullptr);
        const Vec2 middle = Vec2(first + end) / 2.0f;
        // If the glyph reaches 3 pixels left of the pen, the surface begins there, so a middle at
        // x 10 is 7 from the pen. With an ascent of 40, a middle 30 rows down is 10 above the
        // baseline.
        ink.m_centre = {middle.x + std::min(left, 0), std::max(top, TTF_FontAscent(m_font)) - middle.y};
        return ink;
    }

private:
    bool Select(int size, int outline) {
        if (!m_font) return false;
        // Set only on a change, as setting the size or the outline makes SDL_ttf drop the glyphs
        // it has cached.
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font, size);
        if (TTF_GetFontOutline(m_font) != outline) TTF_SetFontOutline(m_font, outline);
        return true;
    }

    TTF_Font* m_font = nullptr;
    int m_size = MEASURING_SIZE;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Font& Fonts::Open(Face face) {
    auto& font = m_fonts[static_cast<int>(face)];
    // A font that fails to open is kept as well, so its warning is logged once.
    if (!font) font = std::make_unique<Font>(face == Face::TEXT ? "Fonts/Text" : "Fonts/Icons");
    return *font;
}

float Fonts::Advance(char32_t character, char32_t next) {
    // The character fills the upper 32 bits of the key and its follower the lower, so each pair
    // has its own entry.
    const auto [entry, isNew] = m_advances.try_emplace(uint64_t{character} << 32 | next);
    if (isNew) {
        // Measured between spaces, so that no overhang counts.
        const std::u32string rest = next ? std::u32string{next, U' '} : U" ";
        Font& font = Open(Face::TEXT);
        // For A before V, the width of " AV " less that of " V " leaves the advance of A with its
        // kerning.
        entry->second = font.WidthInEms(std::u32string{U' ', character} + rest) - font.WidthInEms(U' ' + rest);
    }
    return entry->second;
}

float Fonts::CapHeight() {
    if (m_capHeight == 0) m_capHeight = Open(Face::TEXT).HeightInEms(U'H');
    return m_capHeight;
}

Glyph Fonts::GetGlyph(Face face, char32_t character, float pixelsPerEm, float outline) {
    const int size = RasterSize(pixelsPerEm);
    // In pixels, at most half an em and at least 1, so a thin outline does not vanish: at size 32,
    // 0.1 gives 3 and 0.01 gives 1.
    const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::lround(std::min(outline, 0.5f) * size))) : 0;
    const std::tuple key{face, character, size, stroke};
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    Ink ink = Open(face).Rasterise(character, size, stroke);
    if (stroke > 0) {
        // A stroke grows equally on every side of its glyph.
        const Glyph plain = GetGlyph(face, character, pixelsPerEm, 0);
        // Half the sum of the corners is the plain glyph's centre in ems, and `size` turns it into
        // pixels. The plain glyph is fetched before the stroke is packed, so an atlas started for
        // it cannot discard the stroke.
        ink.m_centre = (plain.m_min + plain.m_max) * (size / 2.0f);
    }
    const Glyph glyph = ink.m_alpha.empty() ? Glyph{} : Pack(ink, size);
    // Stored after `Pack`, which may clear the cache. Empty glyphs are stored too, so they are not
    // rasterised again.
    return m_glyphs[key] = glyph;
}

const BitmapPtr& Fonts::Atlas() {
    if (!m_atlas) StartAtlas(FIRST_ATLAS_SIZE);
    return m_atlas;
}

void Fonts::StartAtlas(int size) {
    m_glyphs.clear();
    // A new bitmap, not a wiped one, so whoever still holds the old atlas keeps its pixels.
    m_atlas = std::make_shared<Bitmap>(size, size);
    // White throughout, so that filtering never darkens an edge.
    auto& pixels = m_atlas->m_pixels;
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 4 == 3 ? 0 : 255;
    // A solid block in the corner, whose middle is the point that `WhiteUv` gives.
    for (int y = 0; y < WHITE_SIZE; ++y) std::fill_n(pixels.begin() + ptrdiff_t{4} * y * size, WHITE_SIZE * 4, 255);
    m_cursor = {WHITE_SIZE + PADDING, PADDING};
    m_shelfHeight = WHITE_SIZE;
}

Glyph Fonts::Pack(const Ink& ink, int pixelsPerEm) {
    if (m_cursor.x + ink.m_size.x + PADDING > Atlas()->m_width) {
        // Starts the next shelf below the tallest glyph of this one: from y 2 with a height of 40,
        // it begins at 44.
        m_cursor = {PADDING, m_cursor.y + std::exchange(m_shelfHeight, 0) + PADDING};
    }
    // This drops every packed glyph and moves the cursor, so it must come before the pixels and
    // the coordinates are worked out.
    if (m_cursor.y + ink.m_size.y + PADDING > m_atlas->m_height) StartAtlas(LARGE_ATLAS_SIZE);

    for (int y = 0; y < ink.m_size.y; ++y) {
        uint8_t* row = &m_atlas->m_pixels[size_t{4} * ((m_cursor.y + y) * m_atlas->m_width + m_cursor.x)];
        // Writes alpha alone, as the colour is white already.
        for (int x = 0; x < ink.m_size.x; ++x) row[x * 4 + 3] = ink.m_alpha[y * ink.m_size.x + x];
    }
    ++m_atlas->m_revision;

    // The quad takes in a clear pixel on each side, for its edge to fade into.
    const Vec2 half = Vec2(ink.m_size) / 2.0f + 1.0f;
    const float em = pixelsPerEm, atlasSize = m_atlas->m_width;
    const Glyph glyph{(ink.m_centre - half) / em, (ink.m_centre + half) / em, Vec2(m_cursor - 1) / atlasSize,
                      Vec2(m_cursor + ink.m_size + 1) / atlasSize};
    m_cursor.x += ink.m_size.x + PADDING;
    m_shelfHeight = std::max(m_shelfHeight, ink.m_size.y);
    return glyph;
}

} // namespace engine::ui
