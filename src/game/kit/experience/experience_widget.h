#pragma once

#include "engine/ui/text.h"

/// Shows the player's level and the next, with a bar that fills in small steps.
class ExperienceWidget : public engine::Component {
public:
    void SetValue(float newValue, bool animate);

    // Either text may be left out.
    engine::Ref<engine::ui::Text> m_levelText;
    engine::Ref<engine::ui::Text> m_nextLevelText;
    engine::Ref<engine::ui::Image> m_progressImage;
    std::string m_prefix;
    std::string m_suffix;
    /// A step covers the distance left divided by this, but at least `m_stepValue`.
    int m_valueInterpSpeed = 4;
    float m_stepValue = 0.02f;
    /// Seconds between steps.
    float m_valueDelay = 0.03f;

private:
    void OnCreate() override;
    void OnEnable() override { m_following = Run(Follow()); }
    void OnDisable() override { m_following.Stop(); }
    void Init();
    engine::Routine Follow();

    float m_value = 0;
    float m_followValue = 0;
    engine::RoutineHandle m_following;
};
