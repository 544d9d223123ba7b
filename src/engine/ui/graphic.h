#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace engine::ui {

class Painter;

/// Something drawn in its object's rectangle. The graphics of one object are drawn in order, before its children.
class Graphic : public Component {
public:
    /// Draws about the rectangle's centre.
    virtual void Draw(Painter& painter, Vec2 size) const = 0;

    Colour m_colour{1};
    /// Whether a press on the rectangle stops here. An object with a `PointerHandler` always takes presses.
    bool m_blocksPointer = false;
};

/// A rounded rectangle, a pill or a disc.
class Panel : public Graphic {
public:
    /// A radius that makes the ends half circles.
    static constexpr float PILL = 1e6f;

    void Draw(Painter& painter, Vec2 size) const override;

    float m_radius = 0;
    /// Multiplies the colour towards the bottom edge.
    Colour m_bottomTint{1};
    /// The width over which the edge fades out, for shadows and glows.
    float m_softness = 0;
    /// Moves and grows the drawn shape, so that one object can stack a shadow, a border and a face.
    Vec2 m_offset{0};
    float m_grow = 0;
};

/// A bitmap, or with none a plain rectangle.
class Image : public Graphic {
public:
    void Draw(Painter& painter, Vec2 size) const override;

    BitmapPtr m_bitmap;
    /// Fits the bitmap inside the rectangle without stretching it.
    bool m_preserveAspect = true;
    /// The share that is drawn, from the left.
    float m_fillAmount = 1;
};

/// A glyph of the icon font, as large as fits.
class Icon : public Graphic {
public:
    void Draw(Painter& painter, Vec2 size) const override;

    char32_t m_glyph = 0;
    float m_outline = 0;
    Colour m_outlineColour{0, 0, 0, 1};
};

} // namespace engine::ui
