/*
 * Draws the decorative shapes with a Painter, centred on the origin with y pointing up and mostly
 * in proportion to the given size. Later calls cover earlier ones, so each shape is painted from
 * back to front. The shapes hold no clock: movement comes from outside, by turning the object or
 * by driving `m_progress`.
 */
#include "content/ui/shapes.h"

#include <algorithm>

#include "content/ui/style.h"
#include "engine/ui/painter.h"
#include "platform/random.h"

namespace content {
namespace {

using engine::Colour;
using engine::PI;
using engine::Vec2;
using engine::ui::Painter;

/// Anticlockwise from straight up.
Vec2 Direction(float turns) {
    // 0 gives (0, 1) and a quarter turn gives (-1, 0), which is to the left.
    return {-std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)};
}

void DrawStar(Painter& painter, Vec2 centre, float radius, Colour colour) {
    std::vector<Vec2> corners;
    corners.reserve(10);
    // Ten corners, a tenth of a turn apart, alternate between the full radius and 0.52 of it.
    // Corner 0 is a point, so the star stands upright.
    for (int i = 0; i < 10; ++i) corners.push_back(centre + Direction(i / 10.0f) * radius * (i % 2 ? 0.52f : 1));
    painter.Polygon(centre, corners, colour, colour);
}

} // namespace

void CoinShape::Draw(Painter& painter, Vec2 size) const {
    const float radius = std::min(size.x, size.y) / 2;
    const Colour edge = engine::Rgb(0x8A4B08), deep = engine::Rgb(0xF0930E), bright = engine::Rgb(0xFFE766);
    painter.Disc({0, 0}, radius, edge);
    painter.RoundedRect({0, 0}, Vec2(radius * 1.78f), radius, bright, palette::GOLD);
    painter.RoundedRect({0, 0}, Vec2(radius * 1.34f), radius, deep, palette::GOLD);
    // The darker copy sits slightly lower and peeks out below the bright star, which makes the
    // star look embossed.
    DrawStar(painter, {0, -radius * 0.07f}, radius * 0.52f, palette::Shade(deep, 0.88f));
    DrawStar(painter, {0, 0}, radius * 0.52f, engine::Rgb(0xFFF4B0));
}

void RibbonShape::Draw(Painter& painter, Vec2 size) const {
    const float height = size.y, half = size.x / 2, drop = height * 0.2f;
    const Colour dark = palette::Shade(m_colour, 0.68f);
    for (const float side : {-1.0f, 1.0f}) {
        if (!m_hasTails) break;
        // With a size of 800x136, `half` is 400 and `inner` is 284.4, while the band reaches out
        // to 332. The tail therefore starts 47.6 behind the band and no gap can open between them.
        // The notch is cut back to about 367.
        const float top = height * 0.38f - drop, bottom = -height * 0.38f - drop, inner = half - height * 0.85f;
        std::vector<Vec2> tail{
            {inner, top}, {inner, bottom}, {half, bottom}, {half - height * 0.24f, -drop}, {half, top}};
        for (Vec2& corner : tail) corner.x *= side;
        // Mirroring x turns the corners from anticlockwise to clockwise. Reversing the list
        // restores the direction that the other polygons here use.
        if (side < 0) std::ranges::reverse(tail);
        painter.Polygon({side * (inner + 1), -drop}, tail, palette::Shade(m_colour, 0.62f),
                        palette::Shade(m_colour, 0.88f));
    }
    // The band stays one height narrower than the object even without tails, so a title laid out
    // for it fits either way.
    const Vec2 band{size.x - height, height};
    const float radius = height * 0.2f;
    painter.RoundedRect({0, -height * 0.08f}, band, radius, dark, dark);
    painter.RoundedRect({0, 0}, band, radius, glm::mix(m_colour, palette::WHITE, 0.2f), m_colour);
}

void RaysShape::Draw(Painter& painter, Vec2 size) const {
    constexpr int BEAMS = 12;
    const float radius = std::min(size.x, size.y) / 2;
    for (int i = 0; i < BEAMS; ++i) {
        // Each beam covers half of its twelfth of a turn: 15 degrees of light, then 15 of gap.
        painter.Beam({0, 0}, Direction(static_cast<float>(i) / BEAMS) * radius, Direction((i + 0.5f) / BEAMS) * radius,
                     m_colour);
    }
    painter.RoundedRect({0, 0}, Vec2(radius * 0.6f), radius, m_colour, m_colour, radius * 0.6f);
}

void SpinnerShape::Draw(Painter& painter, Vec2 size) const {
    constexpr int DOTS = 8;
    const float radius = std::min(size.x, size.y) / 2;
    for (int i = 0; i < DOTS; ++i) {
        // Dot 0 is at the top with full size and alpha, and dot 7 has a radius of 0.1325 instead
        // of 0.22 and an eighth of the alpha. The dots run anticlockwise, so they trail behind the
        // leading one when the object spins clockwise. 0.78 plus 0.22 makes the largest dot just
        // touch the edge.
        const float behind = static_cast<float>(i) / DOTS;
        painter.Disc(Direction(behind) * radius * 0.78f, radius * (0.22f - 0.1f * behind),
                     palette::Faded(m_colour, m_colour.a * (1 - behind)));
    }
}

void ConfettiShape::Draw(Painter& painter, Vec2 size) const {
    if (m_progress <= 0 || m_progress >= 1) return;
    const Colour colours[]{palette::GOLD,  palette::PINK,   palette::TEAL,
                           palette::GREEN, palette::PURPLE, palette::WHITE};
    // The same draws every frame give each scrap its own path.
    platform::Random random(7);
    // Scraps shoot out quickly and then hang while the fall gathers speed. At a progress of 0.2
    // they have flown 67% of their reach and fallen 4% of their drop; at 0.5 it is 97% and 25%.
    // The alpha stays full until 0.75.
    const float flown = 1 - std::pow(1 - m_progress, 5.0f), fallen = m_progress * m_progress;
    const float alpha = engine::Clamp01((1 - m_progress) * 4);
    for (int i = 0; i < m_count; ++i) {
        // Every scrap makes the same five random calls in the same order. Adding, skipping or
        // reordering a call under some condition that changes between frames would make the scraps
        // jump about.
        const Vec2 heading = Direction(random.Value());
        // The square root spreads the scraps evenly over the area; without it they would crowd
        // towards the centre.
        const Vec2 reach = heading * std::sqrt(random.Range(0.1f, 1.0f)) * size / 2.0f;
        const Vec2 centre = reach * flown - Vec2(0, fallen * size.y * random.Range(0.2f, 0.6f));
        const float spin = random.Value() + m_progress * (i % 2 ? 2 : -2);
        const Vec2 along = Direction(spin) * random.Range(12.0f, 20.0f);
        // The half width swings between 3 and 11 as the scrap spins, which looks like paper
        // turning over.
        const Vec2 across = Direction(spin + 0.25f) * (3 + 8 * std::abs(std::sin(spin * 9)));
        const Vec2 corners[]{centre + along + across, centre - along + across, centre - along - across,
                             centre + along - across};
        const Colour colour = palette::Faded(colours[i % std::size(colours)], alpha);
        painter.Polygon(centre, corners, colour, colour);
    }
}

void ArrowShape::Draw(Painter& painter, Vec2 size) const {
    const auto draw = [&](float grow, Colour middle, Colour edge) {
        const Vec2 half = size / 2.0f;
        // Sharp corners must move further than straight sides for an even outline, hence the
        // larger factors. With a `grow` of 8 the shaft widens by 8 on each side, the tip drops by
        // 11.6 and the barbs move out by 18.4. The outline therefore extends beyond the object's
        // rectangle.
        const float shaft = half.x * 0.42f + grow, barb = half.x + grow * 2.3f, neck = half.y * 0.1f + grow;
        const Vec2 corners[]{{0, -half.y - grow * 1.45f}, {barb, neck},   {shaft, neck}, {shaft, half.y + grow},
                             {-shaft, half.y + grow},     {-shaft, neck}, {-barb, neck}};
        painter.Polygon({0, -half.y * 0.2f}, corners, middle, edge);
    };
    draw(8, palette::INK, palette::INK);
    draw(0, glm::mix(m_colour, palette::WHITE, 0.35f), m_colour);
}

} // namespace content
