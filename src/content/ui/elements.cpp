/*
 * Builds screens as trees of engine objects: a helper adds a named child, gives it a rectangle,
 * hangs drawing components on it and returns the part that a caller is likely to adjust. Node is
 * the base for whatever has a Box, while FullNode serves pieces that cover an area. Text goes
 * through Label, which Paragraph and Heading restyle, and Ribbon and CoinAmount build on Heading
 * in turn. Components on one object are layered in the order they are added, so the order of the
 * Fill calls decides what shows on top.
 */
#include "content/ui/elements.h"

#include "content/ui/shapes.h"
#include "game/widgets/ui_text_lookup.h"

namespace content {

using engine::Colour;
using engine::Object;
using engine::Vec2;
namespace ui = engine::ui;

Object& Node(Object& parent, std::string name, const Box& box) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<ui::Rect>().Place(box.m_anchor, box.m_position, box.m_size);
    return object;
}

// Adds no Rect itself. SafeNode and Backdrop add their own afterwards with the stretch that they
// need.
Object& FullNode(Object& parent, std::string name) {
    return parent.AddChild(std::move(name));
}

Object& SafeNode(Object& parent) {
    Object& object = FullNode(parent, "SafeArea");
    object.Add<ui::Rect>().Stretch();
    object.Add<ui::SafeArea>();
    return object;
}

// Row and Column come through here too, passing LayoutGroup's ROW or COLUMN constant in place of a
// count of columns.
Object& Grid(Object& parent, std::string name, const Box& box, int columns, float spacing) {
    Object& object = Node(parent, std::move(name), box);
    object.Add<ui::LayoutGroup>(columns, spacing);
    return object;
}

Object& Row(Object& parent, std::string name, const Box& box, float spacing) {
    return Grid(parent, std::move(name), box, ui::LayoutGroup::ROW, spacing);
}

Object& Column(Object& parent, std::string name, const Box& box, float spacing) {
    return Grid(parent, std::move(name), box, ui::LayoutGroup::COLUMN, spacing);
}

ui::Panel& Fill(Object& object, Colour colour, float radius) {
    auto& panel = object.Add<ui::Panel>();
    panel.m_colour = colour;
    panel.m_radius = radius;
    return panel;
}

// Layers three panels from back to front: the shadow 28 units down, the lip 14 down and the face
// in place. The face is what comes back, so recolouring it later leaves the lip and the shadow as
// they were.
ui::Panel& Raise(Object& object, Colour colour, float radius) {
    constexpr float LIP = 14;
    auto& shadow = Fill(object, palette::Faded(palette::INK, 0.3f), radius);
    shadow.m_offset = {0, -2 * LIP};
    shadow.m_softness = 40;
    // The product keeps the alpha but takes 3% off the green and 10% off the blue, which makes the
    // lip warmer as well as darker.
    Fill(object, palette::Shade(colour, 0.8f) * Colour(1, 0.97f, 0.9f, 1), radius).m_offset = {0, -LIP};
    return Fill(object, colour, radius);
}

ui::Image& Backdrop(Object& parent, std::string name, Colour colour) {
    // Far enough to pass any inset of the parent, and any pop-up's spring.
    constexpr float OVERHANG = 2000;
    Object& object = FullNode(parent, std::move(name));
    object.Add<ui::Rect>().Stretch(Vec2(-OVERHANG), Vec2(OVERHANG));
    auto& image = object.Add<ui::Image>();
    image.m_colour = colour;
    image.m_blocksPointer = true;
    return image;
}

ui::Text& Label(Object& parent, const std::string& key, const Box& box, float size, Colour colour) {
    Object& object = Node(parent, "Label", box);
    auto& text = object.Add<ui::Text>();
    text.m_size = size;
    text.m_colour = colour;
    // Without a key the object gets no lookup at all, so nothing from here competes with text that
    // code writes to `m_text`.
    if (!key.empty()) object.Add<UITextLookup>().SetText(key);
    return text;
}

ui::Text& Paragraph(Object& parent, const std::string& key, const Box& box, float size) {
    auto& text = Label(parent, key, box, size);
    text.m_wrap = true;
    return text;
}

ui::Text& Heading(Object& parent, const std::string& key, const Box& box, float size, Colour colour) {
    auto& text = Label(parent, key, box, size, colour);
    // Both effects grow with the letters: at size 80 the outline is 6.4 and the shadow 4.8.
    text.m_outline = 2 + size * 0.055f;
    text.m_shadow = size * 0.06f;
    text.m_outlineColour = palette::INK;
    return text;
}

ui::Text& Ribbon(Object& parent, const std::string& key, const Box& box, Colour colour) {
    Object& ribbon = Node(parent, "Ribbon", box);
    ribbon.Add<RibbonShape>().m_colour = colour;
    const Vec2 size = box.m_size;
    // RibbonShape draws its band one height narrower than the box, and the text gives up a further
    // 0.45 of a height. An 800x136 box has a band 664 wide and text 602.8 wide, leaving 30.6 clear
    // at each end. The box must be wider than 1.45 times its height, or no width is left for the
    // text.
    auto& text = Heading(ribbon, key, {{size.x - size.y * 1.45f, size.y}}, size.y * 0.56f);
    text.m_outlineColour = palette::Shade(colour, 0.42f);
    return text;
}

ui::Icon& Icon(Object& parent, char32_t glyph, const Box& box, Colour colour) {
    auto& icon = Node(parent, "Icon", box).Add<ui::Icon>();
    icon.m_glyph = glyph;
    icon.m_colour = colour;
    return icon;
}

ui::Icon& OutlinedIcon(Object& parent, char32_t glyph, const Box& box, Colour colour) {
    auto& icon = Icon(parent, glyph, box, colour);
    icon.m_outline = 2 + box.m_size.y * 0.035f;
    icon.m_outlineColour = palette::INK;
    return icon;
}

Object& Emblem(Object& parent, char32_t glyph, const Box& box, Colour colour) {
    Object& emblem = Node(parent, "Emblem", box);
    Fill(emblem, palette::Faded(colour, 0.22f));
    auto& disc = Fill(emblem, colour);
    // Pulls the solid disc in by 8% of the height, so that the faint fill beneath shows as a halo
    // around it. Both fills use the default pill radius, so the box has to be square for a round
    // emblem.
    disc.m_grow = -box.m_size.y * 0.08f;
    disc.m_bottomTint = palette::Shade(palette::WHITE, 0.86f);
    Icon(emblem, glyph, {box.m_size * 0.54f}, palette::WHITE);
    return emblem;
}

ui::Image& Picture(Object& parent, engine::BitmapPtr bitmap, const Box& box) {
    auto& image = Node(parent, "Picture", box).Add<ui::Image>();
    image.m_bitmap = std::move(bitmap);
    return image;
}

Object& Coin(Object& parent, const Box& box) {
    Object& coin = Node(parent, "Coin", box);
    coin.Add<CoinShape>();
    return coin;
}

// The coin is a square as tall as the box, and the text may use what remains. In a 400x100 box the
// gap is 14 and the text fits into 286, so coin, gap and amount never need more than 400. The
// empty key leaves the amount for the caller to fill in.
ui::Text& CoinAmount(Object& parent, const Box& box) {
    const float height = box.m_size.y, gap = height * 0.14f;
    Object& row = Row(parent, "Amount", box, gap);
    Coin(row, {Vec2(height)});
    auto& amount = Heading(row, "", {box.m_size}, height * 0.9f);
    amount.m_fitWidth = box.m_size.x - height - gap;
    return amount;
}

} // namespace content
