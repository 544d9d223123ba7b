#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"

namespace engine::ui {

enum class Face { TEXT, ICONS };

/// A glyph's picture in the atlas.
struct Glyph {
    /// The corners, in ems from the pen on the baseline.
    Vec2 m_min{0}, m_max{0};
    Vec2 m_uvTopLeft{0}, m_uvBottomRight{0};
};

/// Measures text and keeps the glyphs that have been drawn in one atlas. Each font is opened on first use; with one
/// missing, its glyphs are empty.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// In ems, kerned against the character that follows (0 for none).
    float Advance(char32_t character, char32_t next);
    /// The height of a capital, in ems.
    float CapHeight();

    /// The glyph as sharp as `pixelsPerEm` needs, or with an `outline` (in ems) the stroke around it. It lies in
    /// the atlas as `Atlas` gives it straight afterwards: a full one is replaced by a new one.
    Glyph GetGlyph(Face face, char32_t character, float pixelsPerEm, float outline);
    const BitmapPtr& Atlas();
    /// A point of every atlas that is solid white.
    Vec2 WhiteUv() { return Vec2(2) / static_cast<float>(Atlas()->m_width); }

private:
    class Font;
    struct Ink;

    Font& Open(Face face);
    void StartAtlas(int size);
    Glyph Pack(const Ink& ink, int pixelsPerEm);

    std::array<std::unique_ptr<Font>, 2> m_fonts;
    std::unordered_map<uint64_t, float> m_advances;
    float m_capHeight = 0;
    /// By face, character, size and outline.
    std::map<std::tuple<Face, char32_t, int, int>, Glyph> m_glyphs;
    BitmapPtr m_atlas;
    // The atlas fills shelf by shelf.
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
};

} // namespace engine::ui
