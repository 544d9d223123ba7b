/*
 * Lays out a text and draws it in up to three passes, back to front: shadow, outline and face.
 * `Draw` and `FitRect` share `LayOut`, so the fitted width is measured with the same marks removed
 * and the same room left for the outline as when drawing. Widths in the layout are in ems and are
 * scaled here by its final size.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// In ems.
constexpr float UNDERLINE_DROP = 0.2f;
constexpr float UNDERLINE_THICKNESS = 0.06f;

std::u32string WithoutMarks(std::u32string text) {
    // After an erase `open` stays put, because another mark may now start there. "<b>" and "</b>"
    // go, while "<br>" stays, since its third character after the "<" closes it too late. A "<" at
    // the very end reads the string's terminating zero and fails the length test.
    for (size_t open = 0; (open = text.find(U'<', open)) != text.npos;) {
        const size_t length = text[open + 1] == U'/' ? 4 : 3;
        if (open + length <= text.size() && text[open + length - 1] == U'>') {
            text.erase(open, length);
        } else {
            ++open;
        }
    }
    return text;
}

TextLayout LayOut(const Text& text, Fonts& fonts, Vec2 box) {
    const std::u32string characters = DecodeUtf8(text.m_text);
    return LayOutText(fonts, text.m_richText ? WithoutMarks(characters) : characters, text.m_size,
                      box - Vec2(2 * text.m_outline, 0), text.m_wrap);
}

} // namespace

void Text::Draw(Painter& painter, Vec2 size) const {
    Fonts& fonts = painter.GetFonts();
    const TextLayout layout = LayOut(*this, fonts, size);
    // Outline and shadow shrink with the letters: text of 48 drawn at 24 turns an outline of 4
    // into 2.
    const float em = layout.m_size, shrink = em / m_size, lineStep = TextLayout::LINE_HEIGHT * em;

    const auto pass = [&](Colour colour, float outline, float drop) {
        // Centres the block from the baseline of the last line to the capitals' top in the first.
        // With an em of 40, a step of 46 and a cap height of 0.7, the baselines are 9 and -37, so
        // the capitals reach from -37 to 37. A layout has at least one line, so the subtraction
        // can't wrap round.
        float baseline = ((layout.m_lines.size() - 1) * lineStep - fonts.CapHeight() * em) / 2 - drop;
        for (const auto& [characters, ems] : layout.m_lines) {
            // `slack` is how far the line's middle can move from the centre: a line of 100 in a
            // width of 300 without an outline has 100.
            const float width = ems * em, slack = size.x / 2 - m_outline - width / 2;
            const float middle = m_align == Align::LEFT ? -slack : m_align == Align::RIGHT ? slack : 0;
            Vec2 pen{middle - width / 2, baseline};
            for (size_t i = 0; i < characters.size(); ++i) {
                painter.Character(Face::TEXT, characters[i], pen, em, colour, outline);
                // After the last character this reads the string's terminating zero, which matches
                // how the line's width was measured.
                pen.x += fonts.Advance(characters[i], characters[i + 1]) * em;
            }
            if (m_underline) {
                // The bar grows by the outline on every side, so the underline gets a shadow and
                // an outline as the letters do.
                const Vec2 bar = Vec2(width, UNDERLINE_THICKNESS * em) + 2 * outline;
                painter.RoundedRect({middle, baseline - UNDERLINE_DROP * em}, bar, bar.y, colour, colour);
            }
            baseline -= lineStep;
        }
    };

    // Fading the text's colour fades its outline and shadow too.
    const Colour outlineColour = m_outlineColour * Colour(1, 1, 1, m_colour.a);
    if (m_shadow > 0) pass(outlineColour, m_outline * shrink, m_shadow * shrink);
    if (m_outline > 0) pass(outlineColour, m_outline * shrink, 0);
    pass(m_colour, 0, 0);
}

void Text::FitRect() {
    if (m_fitWidth <= 0) return;
    Rect& rect = RectOf(Owner());
    const TextLayout layout = LayOut(*this, World::Get().Use<UiSystem>().GetFonts(), {m_fitWidth, rect.m_size.y});
    float ems = 0;
    for (const auto& line : layout.m_lines) ems = std::max(ems, line.m_width);
    // Adds back the outline margins that `LayOut` took off: a widest line of 3 ems at size 40 with
    // an outline of 2 needs 124.
    rect.m_size.x = ems * layout.m_size + 2 * m_outline;
}

} // namespace engine::ui
