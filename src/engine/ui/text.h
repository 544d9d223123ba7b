#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// UTF-8 text, centred vertically in its rectangle. It shrinks until it fits, so it never clips.
class Text : public Graphic {
public:
    enum class Align { LEFT, CENTRE, RIGHT };

    void Draw(Painter& painter, Vec2 size) const override;
    /// With `m_fitWidth`, sets the width of the object's `Rect`. The UI does this before it lays out.
    void FitRect();

    std::string m_text;
    /// The font size before any shrinking.
    float m_size = 48;
    Align m_align = Align::CENTRE;
    /// Breaks lines at spaces; "\n" always breaks.
    bool m_wrap = false;
    /// Above 0, the rectangle is as wide as the text, up to this.
    float m_fitWidth = 0;
    float m_outline = 0;
    Colour m_outlineColour{0, 0, 0, 1};
    /// How far the outline is repeated downwards, to lift the text off what lies behind it.
    float m_shadow = 0;
    bool m_underline = false;
    /// One-letter marks such as "<b>" and "</b>" are not drawn.
    bool m_richText = false;
};

} // namespace engine::ui
