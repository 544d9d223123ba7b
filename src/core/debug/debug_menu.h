#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// A scene may hold a debug menu, but shipped builds remove it before it can show.
namespace VXDebug {

class VexlinDebugMenu : public engine::Component {
public:
    engine::Ref<engine::Object> m_menuContainer;
    engine::Ref<engine::Object> m_pageContainerTransform;
    engine::Ref<engine::ui::Graphic> m_menuButtonImage;
    engine::Ref<engine::ui::Text> m_menuButtonText;
    engine::Ref<engine::Object> m_menuButtonVisual;
    engine::Template m_pageTemplate;
    engine::Ref<engine::ui::Text> m_fpsText;

private:
    void OnStart() override {
        // Destruction waits for the end of the frame, which is after the drawing.
        Owner().SetActive(false);
        Owner().Destroy();
    }
};

struct VexlinDebugButton : engine::Component {
    engine::Ref<engine::ui::Text> m_buttonDesc;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Graphic> m_buttonImage;
};

struct VexlinDebugInputField : engine::Component {
    engine::Ref<engine::ui::Text> m_inputField;
};

struct VexlinDebugText : engine::Component {
    engine::Ref<engine::ui::Text> m_text;
};

struct DebugPageCreator : engine::Component {};

} // namespace VXDebug
