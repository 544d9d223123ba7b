#pragma once

#include "content/ui/elements.h"
#include "core/ui/ui_animator.h"
#include "engine/ui/button.h"

namespace content {

/// The parts of a button. It is grey while `m_button.m_interactable` is off.
struct ButtonWidget {
    /// Calls a member function of `owner`, or any callable, for as long as `owner` lives.
    template <class Owner, class Handler>
    ButtonWidget OnPress(Owner& owner, Handler handler) const {
        m_button.OnPress(owner, std::move(handler));
        return *this;
    }

    engine::Object& m_root;
    engine::ui::Button& m_button;
    /// The part that sinks; put any further content here.
    engine::Object& m_face;
    /// Null for a button without one.
    engine::ui::Text* m_label = nullptr;
};

inline const Box WIDE_BUTTON{{640, 160}};

/// A thick, empty button with a darker lower lip.
ButtonWidget BlankButton(engine::Object& parent, std::string name, const Box& box, engine::Colour colour,
                         float radius = engine::ui::Panel::PILL);
/// A pill with the text of `key` (empty: code fills it), after an icon when there is a `glyph`.
ButtonWidget PillButton(engine::Object& parent, std::string name, const std::string& key, const Box& box,
                        engine::Colour colour, char32_t glyph = 0);
/// Green: the way on.
ButtonWidget PrimaryButton(engine::Object& parent, std::string name, const std::string& key,
                           const Box& box = WIDE_BUTTON);
/// Gold, with a play icon: it shows a video.
ButtonWidget VideoButton(engine::Object& parent, std::string name, const std::string& key,
                         const Box& box = WIDE_BUTTON);
/// A round button with an icon.
ButtonWidget IconButton(engine::Object& parent, std::string name, char32_t glyph, const Box& box,
                        engine::Colour colour = palette::SLATE);
/// Underlined words on a panel: the quiet way out.
ButtonWidget TextButton(engine::Object& parent, std::string name, const std::string& key,
                        const Box& box = {{640, TOUCH_SIZE}});
/// Underlined words that open a page, in purple, so that they do not read as a disabled way out.
ButtonWidget LinkButton(engine::Object& parent, std::string name, const std::string& key,
                        const Box& box = {{640, TOUCH_SIZE}});
/// A touch area that draws nothing; whatever is put on its face sinks.
ButtonWidget BareButton(engine::Object& parent, std::string name, const Box& box);

struct ToggleWidget {
    engine::ui::Button& m_button;
    /// Has the states "Off", "On", "SlideOff" and "SlideOn".
    VXCore::UIAnimator& m_animator;
};

/// A sliding switch, 200 by 130.
ToggleWidget Toggle(engine::Object& parent, std::string name, engine::Vec2 position = {},
                    engine::Vec2 anchor = anchor::CENTRE);

} // namespace content
