#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace VXGameplay {

/// Types a message letter by letter.
class TextWriter : public engine::Component {
public:
    /// `callback` runs when the last letter has been typed.
    void SetText(std::string text, engine::Action callback = {});
    /// Shows it all at once, and never calls back.
    void FinishMessage();
    /// Any typing goes on.
    void ClearMessage() { m_textComp->m_text.clear(); }

    /// Scaled seconds.
    float m_letterPause = 0.015f;
    /// When unset, the text on the same object.
    engine::Ref<engine::ui::Text> m_textComp;

private:
    void OnCreate() override;
    engine::Routine Type(engine::Action callback);
    /// The bytes to type at `at`: one code point, or a whole run between one-letter marks.
    size_t StepLength(size_t at) const;

    std::string m_message;
    /// Every second letter makes a sound.
    bool m_sound = false;
};

} // namespace VXGameplay
