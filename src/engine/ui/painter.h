#pragma once

#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/fonts.h"
#include "engine/ui/placement.h"

namespace engine::ui {

/// Turns a graphic's shapes, given in units from its rectangle's centre, into smooth-edged overlay triangles.
/// All but bitmaps come from the glyph atlas, so they share a batch.
class Painter {
public:
    Painter(Overlay& overlay, Fonts& fonts, const Placement& placement)
        : m_overlay(overlay), m_fonts(fonts), m_placement(placement) {}

    /// `softness` is the width over which the edge fades; it is a pixel at least.
    void RoundedRect(Vec2 centre, Vec2 size, float radius, Colour top, Colour bottom, float softness = 0);
    void Disc(Vec2 centre, float radius, Colour colour) {
        RoundedRect(centre, Vec2(2 * radius), radius, colour, colour);
    }
    /// Anticlockwise corners, each of which can be seen from `centre`. The colour runs from there to the edge.
    void Polygon(Vec2 centre, std::span<const Vec2> corners, Colour middle, Colour edge);
    /// A triangle that fades from `source` to nothing at its far edge.
    void Beam(Vec2 source, Vec2 left, Vec2 right, Colour colour);
    /// With no bitmap, plain colour.
    void Picture(const BitmapPtr& bitmap, Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, Colour colour);
    /// `pen` is on the baseline. With an `outline`, draws the stroke around the glyph instead.
    void Character(Face face, char32_t character, Vec2 pen, float size, Colour colour, float outline = 0);

    Fonts& GetFonts() const { return m_fonts; }

private:
    /// A point of a shape's edge: solid on the inside and clear on the outside.
    struct Rim {
        Vec2 m_inner, m_outer;
        Colour m_colour;
    };

    void Fan(Vec2 centre, Colour middle, std::span<const Rim> rim);
    void UseBitmap(const BitmapPtr& bitmap);
    void Emit(Vec2 point, Vec2 uv, Colour colour);

    Overlay& m_overlay;
    Fonts& m_fonts;
    const Placement& m_placement;
};

} // namespace engine::ui
