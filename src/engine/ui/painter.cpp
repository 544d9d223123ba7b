/*
 * Breaks shapes into triangles and appends them to the overlay, already in pixels. Smooth edges
 * are made of geometry: a solid inside is ringed by a thin band whose alpha runs to zero.
 * `RoundedRect` and `Polygon` work out that ring and `Fan` fills it, while `Character` looks up a
 * glyph and leaves the rest to `Picture`. Each route calls `UseBitmap` before `Emit`, which counts
 * its vertices on the last batch and needs one to be there.
 */
#include "engine/ui/painter.h"

#include <algorithm>

namespace engine::ui {
namespace {

const Vec3 LUMINANCE{0.3f, 0.59f, 0.11f};
/// Greys lean to blue, to sit with the other colours.
const Vec3 GREY_TINT{0.98f, 1.0f, 1.05f};

// Keeps the red, green and blue, so that a fading edge changes only in alpha and doesn't darken on
// the way.
Colour Clear(Colour colour) {
    return {Vec3(colour), 0};
}

// Points to the right of the direction of travel, which is outside for anticlockwise corners with
// y up: going from (0, 0) to (1, 0) gives (0, -1).
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return Vec2(Normalised({to.y - from.y, from.x - to.x, 0}));
}

} // namespace

void Painter::RoundedRect(Vec2 centre, Vec2 size, float radius, Colour top, Colour bottom, float softness) {
    if (size.x <= 0 || size.y <= 0) return;
    const Vec2 half = size / 2.0f;
    const float shortest = std::min(half.x, half.y);
    // Half the width of the fading band, in units. At 2 pixels a unit and no softness the band is
    // 0.5 wide and this is 0.25. The cap at the shorter half side keeps the inner edge from
    // crossing the centre, and keeps the bounds of the clamp below in order.
    const float fade = std::min(std::max(softness, 1 / m_placement.m_pixelsPerUnit) / 2, shortest);
    // An oversized radius such as `PILL` ends up as half the shorter side. The lower bound keeps
    // `radius - fade` from going negative.
    radius = std::clamp(radius, fade, shortest);
    const float pixels = (radius + fade) * m_placement.m_pixelsPerUnit;
    // Segments for a quarter circle grow with the root of the radius in pixels: 16 pixels give 6.
    const int steps = static_cast<int>(std::clamp(std::sqrt(pixels) * 1.5f, 1.0f, 20.0f));

    std::vector<Rim> rim;
    const Vec2 quadrants[]{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // The centre of this corner's arc. The straight sides need no points of their own, as they
        // join the end of one arc to the start of the next.
        const Vec2 corner = quadrants[quadrant] * (half - radius);
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quadrant + static_cast<float>(step) / steps) * PI / 2;
            const Vec2 out{std::cos(angle), std::sin(angle)}, inner = corner + out * (radius - fade);
            rim.push_back(
                {centre + inner, centre + inner + out * (2 * fade), glm::mix(bottom, top, inner.y / size.y + 0.5f)});
        }
    }
    // The middle lies at half height, so it takes the even mix that the gradient has there.
    Fan(centre, glm::mix(bottom, top, 0.5f), rim);
}

void Painter::Polygon(Vec2 centre, std::span<const Vec2> corners, Colour middle, Colour edge) {
    std::vector<Rim> rim;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = OutwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = OutwardNormal(corners[i], corners[(i + 1) % count]);
        // Lengthens the corner's offset so that both adjoining edges move out by the same
        // distance: normals (1, 0) and (0, 1) give (1, 1). The floor of 0.25 limits the spike at
        // very sharp corners.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
        const Vec2 fade = mitre / (2 * m_placement.m_pixelsPerUnit);
        rim.push_back({corners[i] - fade, corners[i] + fade, edge});
    }
    Fan(centre, middle, rim);
}

void Painter::Beam(Vec2 source, Vec2 left, Vec2 right, Colour colour) {
    UseBitmap(m_fonts.Atlas());
    Emit(source, m_fonts.WhiteUv(), colour);
    Emit(left, m_fonts.WhiteUv(), Clear(colour));
    Emit(right, m_fonts.WhiteUv(), Clear(colour));
}

void Painter::Fan(Vec2 centre, Colour middle, std::span<const Rim> rim) {
    UseBitmap(m_fonts.Atlas());
    const Vec2 white = m_fonts.WhiteUv();
    // Each rim point yields three triangles, one to the centre and two for the fading band. The
    // modulo joins the last point to the first.
    for (size_t i = 0; i < rim.size(); ++i) {
        const Rim &a = rim[i], &b = rim[(i + 1) % rim.size()];
        const std::pair<Vec2, Colour> vertices[]{
            {centre, middle},        {a.m_inner, a.m_colour},        {b.m_inner, b.m_colour},
            {a.m_inner, a.m_colour}, {a.m_outer, Clear(a.m_colour)}, {b.m_outer, Clear(b.m_colour)},
            {a.m_inner, a.m_colour}, {b.m_outer, Clear(b.m_colour)}, {b.m_inner, b.m_colour}};
        for (const auto& [point, colour] : vertices) Emit(point, white, colour);
    }
}

void Painter::Picture(const BitmapPtr& bitmap, Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, Colour colour) {
    UseBitmap(bitmap ? bitmap : m_fonts.Atlas());
    // Both corners take the same white point of the atlas, so the texture leaves the colour as it
    // is.
    if (!bitmap) uvTopLeft = uvBottomRight = m_fonts.WhiteUv();
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Positions have y up while the texture coordinates start at the top, hence the flipped
        // share.
        Emit(glm::mix(min, max, share), glm::mix(uvTopLeft, uvBottomRight, Vec2(share.x, 1 - share.y)), colour);
    }
}

void Painter::Character(Face face, char32_t character, Vec2 pen, float size, Colour colour, float outline) {
    // Also keeps the division by `size` below from meeting zero.
    if (size <= 0) return;
    const Glyph glyph = m_fonts.GetGlyph(face, character, size * m_placement.m_pixelsPerUnit, outline / size);
    if (glyph.m_min == glyph.m_max) return;
    Picture(m_fonts.Atlas(), pen + glyph.m_min * size, pen + glyph.m_max * size, glyph.m_uvTopLeft,
            glyph.m_uvBottomRight, colour);
}

void Painter::UseBitmap(const BitmapPtr& bitmap) {
    auto& batches = m_overlay.m_batches;
    // Only neighbours share a batch, so a bitmap between two shapes makes three batches and the
    // drawing order holds.
    if (batches.empty() || batches.back().m_bitmap != bitmap) batches.push_back({bitmap});
}

void Painter::Emit(Vec2 point, Vec2 uv, Colour colour) {
    // White has a luminance of 1 and becomes (0.98, 1, 1), its blue cut off at 1. Alpha is kept,
    // so edges fade as before.
    if (m_placement.m_grey) colour = {glm::min(GREY_TINT * glm::dot(Vec3(colour), LUMINANCE), 1.0f), colour.a};
    colour.a *= m_placement.m_alpha;
    m_overlay.m_vertices.push_back({m_placement.ToPixels(point), uv, colour});
    ++m_overlay.m_batches.back().m_vertexCount;
}

} // namespace engine::ui
