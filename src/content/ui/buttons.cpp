/*
 * Builds the buttons and the toggle in layers. `BareButton` makes the touch area and the face that
 * sinks, `BlankButton` adds the drawn body, and `PillButton` and `IconButton` put content on that
 * body's face. `TextButton` and `LinkButton` start from the bare one and so have no body. What
 * goes on `m_face` moves with a press, while what goes on `m_root` stays still. The toggle stands
 * apart: its clips find its parts by node name.
 */
#include "content/ui/buttons.h"

#include "content/ui/motion.h"

namespace content {
namespace {

using engine::Clip;
using engine::Colour;
using engine::Object;
using engine::Vec2;

// The face sits this far above the base, and the strip of base left showing below is the lip.
constexpr float LIP = 16;
constexpr float BORDER = 5;
// The knob moves this far to either side of the centre. With a track of 190 by 98 and a knob of
// 80, that leaves a gap of 9 at the ends, the same as above and below.
constexpr float KNOB_TRAVEL = 46;

Colour Edge(Colour colour) {
    // Warm colours darken towards red, not towards olive.
    return palette::Shade(colour, 0.68f) * Colour(1.12f, colour.r > 0.9f ? 0.92f : 1, 1, 1);
}

// Darker than `Edge`, so that outlined text and icons stand out from the face.
Colour Outline(Colour colour) {
    return palette::Shade(Edge(colour), 0.62f);
}

// `from` and `to` are 0 for off and 1 for on, which puts the knob at -46 or 46 and serves as the
// alpha of the lit track. With 0 seconds and equal ends, the clip is a still pose.
Clip Slide(float seconds, float from, float to) {
    const auto knobAt = [](float on) { return engine::Vec3((2 * on - 1) * KNOB_TRAVEL, 0, 0); };
    return Clip(seconds)
        .Move("Knob", {{0, knobAt(from)}, {seconds, knobAt(to), engine::Ease::OVERSHOOT}})
        .Drive("Track/Lit", SetAlpha, {{0, from}, {seconds, to}});
}

} // namespace

ButtonWidget BareButton(Object& parent, std::string name, const Box& box) {
    Object& root = Node(parent, std::move(name), box);
    Object& face = FullNode(root, "Face");
    auto& button = root.Add<engine::ui::Button>();
    button.m_face = face;
    button.m_sinkDepth = 6;
    return {root, button, face};
}

ButtonWidget BlankButton(Object& parent, std::string name, const Box& box, Colour colour, float radius) {
    const ButtonWidget widget = BareButton(parent, std::move(name), box);
    // Stops the face 4 short of the base, so that a pressed button keeps a thin lip.
    widget.m_button.m_sinkDepth = LIP - 4;

    Object& base = FullNode(widget.m_root, "Base");
    // The base is added after the face, so it has to move to the front of the children to be drawn
    // behind it.
    base.SetSiblingIndex(0);
    engine::ui::RectOf(base).Stretch({0, 0}, {0, -LIP});
    auto& shadow = Fill(base, palette::Faded(palette::INK, 0.28f), radius);
    shadow.m_offset = {0, -10};
    shadow.m_softness = 20;
    Fill(base, Edge(colour), radius);

    Object& face = widget.m_face;
    engine::ui::RectOf(face).Stretch({0, LIP}, {0, 0});
    Fill(face, Edge(colour), radius);
    Fill(face, glm::mix(colour, palette::WHITE, 0.45f), radius).m_grow = -BORDER;
    // The same face, lower, leaves the lighter one showing as a rim of light along the top.
    Object& front = FullNode(face, "Front");
    // Inset by 5 like the lighter fill, but by 11 at the top, so 6 of that fill stays visible
    // there.
    engine::ui::RectOf(front).Stretch(Vec2(BORDER), {-BORDER, -BORDER - 6});
    const Colour lit = glm::mix(colour, palette::WHITE, 0.14f);
    // The tint multiplies the fill, so the face runs from `lit` at the top to exactly `colour` at
    // the bottom. The white mixed into `lit` keeps its channels above 0 for the division.
    Fill(front, lit, radius - BORDER).m_bottomTint = colour / lit;
    return widget;
}

ButtonWidget PillButton(Object& parent, std::string name, const std::string& key, const Box& box, Colour colour,
                        char32_t glyph) {
    ButtonWidget widget = BlankButton(parent, std::move(name), box, colour);
    // Leaves out the round ends and the lip. A box of 640 by 160 gives 552 by 144, with an icon of
    // about 81 and a gap of about 16.
    const Vec2 size = box.m_size - Vec2(box.m_size.y * 0.55f, LIP);
    const float iconSize = glyph ? size.y * 0.56f : 0, gap = iconSize * 0.2f;
    Object& content = Row(widget.m_face, "Content", {size, {0, 2}}, gap);
    // The play glyph is a special case: it is drawn on a small white screen to suggest a video.
    if (glyph == icon::PLAY) {
        Object& screen = Node(content, "Video", {{iconSize * 1.1f, iconSize * 0.86f}});
        Fill(screen, Outline(colour), 16).m_grow = BORDER;
        Fill(screen, palette::WHITE, 16);
        Icon(screen, glyph, {Vec2(iconSize * 0.9f)}, Outline(colour));
    } else if (glyph) {
        OutlinedIcon(content, glyph, {Vec2(iconSize)}).m_outlineColour = Outline(colour);
    }
    widget.m_label = &Heading(content, key, {size}, size.y * 0.48f);
    widget.m_label->m_outlineColour = Outline(colour);
    // The factor 1.1 allows for the video screen, the widest icon. In a box of 640 by 160 the text
    // gets about 447 with an icon and 552 without.
    widget.m_label->m_fitWidth = size.x - iconSize * 1.1f - gap;
    return widget;
}

ButtonWidget PrimaryButton(Object& parent, std::string name, const std::string& key, const Box& box) {
    return PillButton(parent, std::move(name), key, box, palette::GREEN);
}

ButtonWidget VideoButton(Object& parent, std::string name, const std::string& key, const Box& box) {
    return PillButton(parent, std::move(name), key, box, palette::GOLD, icon::PLAY);
}

ButtonWidget IconButton(Object& parent, std::string name, char32_t glyph, const Box& box, Colour colour) {
    // The corners and the glyph scale with the height alone: a height of 100 gives a radius of 30
    // and a glyph of 58.
    const ButtonWidget widget = BlankButton(parent, std::move(name), box, colour, box.m_size.y * 0.3f);
    OutlinedIcon(widget.m_face, glyph, {Vec2(box.m_size.y * 0.58f)}).m_outlineColour = Outline(colour);
    return widget;
}

ButtonWidget TextButton(Object& parent, std::string name, const std::string& key, const Box& box) {
    ButtonWidget widget = BareButton(parent, std::move(name), box);
    widget.m_label = &Label(widget.m_face, key, {box.m_size}, 48, palette::FAINT_INK);
    widget.m_label->m_underline = true;
    return widget;
}

ButtonWidget LinkButton(Object& parent, std::string name, const std::string& key, const Box& box) {
    ButtonWidget widget = TextButton(parent, std::move(name), key, box);
    widget.m_label->m_colour = palette::PURPLE;
    return widget;
}

// The touch area is larger than the drawn track. No state is played here, so the caller has to
// choose the one that matches its setting.
ToggleWidget Toggle(Object& parent, std::string name, Vec2 position, Vec2 anchor) {
    Object& root = Node(parent, std::move(name), {{200, TOUCH_SIZE}, position, anchor});
    Object& track = Node(root, "Track", {{190, 98}});
    Fill(track, engine::Rgb(0xC4C1B8));
    // Lies over the grey track; the clips fade it in and out. "Knob", "Track" and "Lit" must keep
    // the names that `Slide` uses.
    Fill(FullNode(track, "Lit"), palette::GREEN);
    Object& knob = Node(root, "Knob", {Vec2(80)});
    Fill(knob, palette::Faded(palette::INK, 0.25f)).m_offset = {0, -5};
    Fill(knob, palette::WHITE);
    return {root.Add<engine::ui::Button>(), Animate(root, {{"Off", Slide(0, 0, 0)},
                                                           {"On", Slide(0, 1, 1)},
                                                           {"SlideOff", Slide(0.2f, 1, 0)},
                                                           {"SlideOn", Slide(0.2f, 0, 1)}})};
}

} // namespace content
