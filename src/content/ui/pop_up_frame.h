#pragma once

#include "content/ui/buttons.h"
#include "content/ui/motion.h"
#include "core/ui/pop_up_base.h"

namespace content {

/// What pop-ups share: a dimmed scene, a panel that springs in and shrinks out, and a title on a ribbon. The panel
/// stacks its children and grows to hold them:
///
///     auto& popUp = root.Add<PopUpInfo>();
///     const PopUpFrame frame = Frame(root, "PopupNoConnection.Title");
///     Paragraph(frame.m_panel, "PopupNoConnection.Body", {{PANEL_CONTENT_WIDTH, 200}});
///     PrimaryButton(frame.m_panel, "CloseButton", "Generic.Ok").OnPress(popUp, &PopUpInfo::Close);
struct PopUpFrame {
    /// The cross in the corner, named "CloseButton".
    ButtonWidget AddCloseButton() const;

    /// At "Panel" below the root. A child with `engine::ui::IgnoreLayout` keeps its own place.
    engine::Object& m_panel;
    engine::ui::Text& m_title;
    /// Starts in "Intro"; `PopUpBase::Close` plays "Outro".
    VXCore::UIAnimator& m_animator;
};

inline constexpr float PANEL_CONTENT_WIDTH = 780;

/// `moreStates` join the root's animator.
PopUpFrame Frame(engine::Object& root, const std::string& titleKey, engine::Colour ribbon = palette::PURPLE,
                 const std::vector<MotionState>& moreStates = {});

/// The dimmer and the animator alone, for a pop-up with a look of its own: make a child named "Panel" after this.
VXCore::UIAnimator& Dim(engine::Object& root, const std::vector<MotionState>& moreStates = {});

} // namespace content
