#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Text;
}

namespace VXCore {

struct ErrorContainer {
    std::string m_message;
    /// The message's hash, by which it can be ignored.
    std::string m_encrypt;
};

/// Shows a developer one failed assertion over the whole screen, and stops game time until it is answered.
class AssertDialog : public engine::Component {
public:
    void Initialise(ErrorContainer container, engine::Action closedCallback,
                    std::function<void(const std::string& key)> ignoreCallback);

private:
    void OnCreate() override;
    void AddButton(const char* label, float x, bool ignores);
    void Answer(bool ignore);

    ErrorContainer m_errorContainer;
    float m_previousTimeScale = 1;
    engine::Action m_closedCallback;
    std::function<void(const std::string&)> m_ignoreCallback;
    engine::Ref<engine::ui::Text> m_messageText;
};

} // namespace VXCore
