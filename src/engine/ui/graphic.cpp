/*
 * Maps the fields of a panel, image or icon to painter calls about the rectangle's centre; the
 * painter makes the triangles.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/painter.h"

namespace engine::ui {

void Panel::Draw(Painter& painter, Vec2 size) const {
    painter.RoundedRect(m_offset, size + 2 * m_grow, m_radius + m_grow, m_colour, m_colour * m_bottomTint, m_softness);
}

void Image::Draw(Painter& painter, Vec2 size) const {
    if (m_bitmap && m_bitmap->m_pixels.empty()) return;
    if (m_bitmap && m_preserveAspect) {
        const Vec2 own(m_bitmap->m_width, m_bitmap->m_height);
        // The smaller ratio wins: a 200 by 100 bitmap in a 100 by 100 rectangle is scaled by 0.5,
        // to 100 by 50.
        size = own * std::min(size.x / own.x, size.y / own.y);
    }
    const Vec2 shown{Clamp01(m_fillAmount), 1};
    // The right edge and the right texture coordinate are cut by the same share, so a partial fill
    // crops the picture and doesn't squeeze it.
    painter.Picture(m_bitmap, -size / 2.0f, size * (shown - 0.5f), {0, 0}, shown, m_colour);
}

void Icon::Draw(Painter& painter, Vec2 size) const {
    // An icon fills the em square that stands on the baseline.
    const float em = std::min(size.x, size.y);
    // The outline goes first, so that the face covers its inner part.
    if (m_outline > 0) painter.Character(Face::ICONS, m_glyph, Vec2(-em / 2), em, m_outlineColour, m_outline);
    painter.Character(Face::ICONS, m_glyph, Vec2(-em / 2), em, m_colour);
}

} // namespace engine::ui
