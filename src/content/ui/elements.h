#pragma once

#include <string>

#include "content/ui/style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

// The pieces that screens are laid out from. Each makes a child of `parent`, in units of a 1080x1920 canvas.
namespace content {

namespace anchor = engine::ui::anchor;

/// A size, and where its centre lies from a point of the parent. A row, column or grid needs only the size.
struct Box {
    engine::Vec2 m_size;
    engine::Vec2 m_position{0};
    engine::Vec2 m_anchor = anchor::CENTRE;
};

engine::Object& Node(engine::Object& parent, std::string name, const Box& box);
/// Fills the parent.
engine::Object& FullNode(engine::Object& parent, std::string name);
/// Fills the screen but for its unsafe bands.
engine::Object& SafeNode(engine::Object& parent);

/// These centre their active children, in the order made.
engine::Object& Grid(engine::Object& parent, std::string name, const Box& box, int columns, float spacing);
engine::Object& Row(engine::Object& parent, std::string name, const Box& box, float spacing = 20);
engine::Object& Column(engine::Object& parent, std::string name, const Box& box, float spacing = 20);

/// Draws a rounded rectangle on `object` itself, over any that it has.
engine::ui::Panel& Fill(engine::Object& object, engine::Colour colour, float radius = engine::ui::Panel::PILL);
/// Draws a raised panel on `object` itself: a shadow, a darker lower lip and a face.
engine::ui::Panel& Raise(engine::Object& object, engine::Colour colour = palette::PANEL, float radius = 48);
/// Covers the whole screen, unsafe bands included, and stops presses.
engine::ui::Image& Backdrop(engine::Object& parent, std::string name, engine::Colour colour);

// Texts show the localisation `key`; with an empty key, code fills `m_text`. All shrink to fit their box.

/// One dark line, for panels.
engine::ui::Text& Label(engine::Object& parent, const std::string& key, const Box& box, float size = 56,
                        engine::Colour colour = palette::INK);
/// Wrapped dark text, for panels.
engine::ui::Text& Paragraph(engine::Object& parent, const std::string& key, const Box& box, float size = 50);
/// One outlined line, readable on anything.
engine::ui::Text& Heading(engine::Object& parent, const std::string& key, const Box& box, float size = 80,
                          engine::Colour colour = palette::WHITE);
/// A heading on a ribbon.
engine::ui::Text& Ribbon(engine::Object& parent, const std::string& key, const Box& box,
                         engine::Colour colour = palette::PURPLE);

engine::ui::Icon& Icon(engine::Object& parent, char32_t glyph, const Box& box, engine::Colour colour = palette::INK);
engine::ui::Icon& OutlinedIcon(engine::Object& parent, char32_t glyph, const Box& box,
                               engine::Colour colour = palette::WHITE);
/// A white icon on a coloured disc.
engine::Object& Emblem(engine::Object& parent, char32_t glyph, const Box& box, engine::Colour colour);
engine::ui::Image& Picture(engine::Object& parent, engine::BitmapPtr bitmap, const Box& box);

engine::Object& Coin(engine::Object& parent, const Box& box);
/// A coin and an outlined amount, centred together and as tall as the box. Gives the amount.
engine::ui::Text& CoinAmount(engine::Object& parent, const Box& box);

} // namespace content
