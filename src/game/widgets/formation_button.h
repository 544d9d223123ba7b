#pragma once

#include "engine/ui/text.h"

/// Cycles through the unlocked formations. It shows once there are two.
class FormationButton : public engine::Component {
public:
    void Config();
    void OnPressed();

    engine::Ref<engine::Object> m_visuals;
    engine::Ref<engine::ui::Image> m_displayImage;
    /// The badge for a formation that has not been tried.
    engine::Ref<engine::Object> m_newIcon;
    engine::Ref<engine::ui::Text> m_formationNameText;

private:
    void OnCreate() override;
    void OnStart() override { Config(); }
};

/// Points out the formation button, until the hint has been tapped once.
class FormationFTUE : public engine::Component {
public:
    void TryShow();
    void OnPress();

    engine::Ref<engine::Object> m_visuals;

private:
    void OnCreate() override;
};
