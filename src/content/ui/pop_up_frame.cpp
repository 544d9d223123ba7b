/*
 * Assembles the common body of a pop-up: a dimmer, an animated panel and a ribbon title. Frame
 * calls Dim first, so that the dimmer is made before the panel and lies behind it, then fills in
 * the panel. The clips find their targets by the child names "Dimmer" and "Panel", so renaming
 * either child means changing the clips as well.
 */
#include "content/ui/pop_up_frame.h"

#include "content/ui/shapes.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;

constexpr float PANEL_WIDTH = 900;
constexpr float INTRO_SECONDS = 0.3f;
constexpr float OUTRO_SECONDS = 0.18f;

} // namespace

VXCore::UIAnimator& Dim(Object& root, const std::vector<MotionState>& moreStates) {
    Backdrop(root, "Dimmer", palette::DIMMER);
    std::vector<MotionState> states{
        {"Intro", Clip(INTRO_SECONDS)
                      .Drive("Dimmer", SetAlpha, {{0, 0}, {INTRO_SECONDS, 1, Ease::OUT}})
                      .Scale("Panel", {{0, 0.5f}, {INTRO_SECONDS, 1, Ease::OVERSHOOT}})},
        {VXCore::PopUpBase::ANIM_OUTRO, Clip(OUTRO_SECONDS)
                                            .Drive("Dimmer", SetAlpha, {{0, 1}, {OUTRO_SECONDS, 0, Ease::IN}})
                                            .Scale("Panel", {{0, 1}, {OUTRO_SECONDS, 0, Ease::WIND_UP}})}};
    // Extra states go at the end, which keeps "Intro" first and therefore the state that the
    // animator starts in.
    states.insert(states.end(), moreStates.begin(), moreStates.end());
    return Animate(root, states);
}

PopUpFrame Frame(Object& root, const std::string& titleKey, engine::Colour ribbon,
                 const std::vector<MotionState>& moreStates) {
    auto& animator = Dim(root, moreStates);
    // The height of 0 is only a placeholder, since `m_fitHeight` makes the column as tall as its
    // children and padding.
    Object& panel = Column(root, "Panel", {{PANEL_WIDTH, 0}}, 30);
    auto& layout = *panel.Get<engine::ui::LayoutGroup>();
    layout.m_fitHeight = true;
    // The ribbon is 136 tall and centred 4 above the panel's top edge, so it hangs 64 into the
    // panel. This padding keeps the first child clear of it.
    layout.m_paddingTop = 146;
    layout.m_paddingBottom = 60;
    Raise(panel, palette::PANEL, 64);

    auto& title = Ribbon(panel, titleKey, {{800, 136}, {0, 4}, anchor::TOP}, ribbon);
    // Ribbon returns the text, whose parent is the object that carries the RibbonShape. That
    // parent must leave the layout, or the column would stack it among the contents.
    Object& band = *title.Owner().Parent();
    band.Add<engine::ui::IgnoreLayout>();
    // Tails would cut slivers out of the panel's corners.
    band.Get<RibbonShape>()->m_hasTails = false;
    return {panel, title, animator};
}

ButtonWidget PopUpFrame::AddCloseButton() const {
    const ButtonWidget close = IconButton(m_panel, "CloseButton", icon::CLOSE,
                                          {engine::Vec2(TOUCH_SIZE), {-12, 12}, anchor::TOP_RIGHT}, palette::PINK);
    close.m_root.Add<engine::ui::IgnoreLayout>();
    return close;
}

} // namespace content
