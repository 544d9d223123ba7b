/*
 * Eases a progress bar towards the player's experience. SetValue stores the target in m_value, and
 * the Follow routine, which runs while the component is enabled, moves m_followValue to it in
 * steps. A level-up goes through Init, which sets the bar without animation.
 */
#include "game/kit/experience/experience_widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/kit/experience/experience.h"

void ExperienceWidget::OnCreate() {
    ExperienceManager::XPChanged.Subscribe(*this, [this](float fraction) { SetValue(fraction, true); });
    ExperienceManager::LevelUp.Subscribe(*this, [this](int, int) { Init(); });
    Init();
}

void ExperienceWidget::Init() {
    const ExperienceManager& manager = *ExperienceManager::Instance();
    const auto label = [&](int ahead) { return fmt::format("{} {} {}", m_prefix, manager.Level() + ahead, m_suffix); };
    if (m_levelText) m_levelText->m_text = label(1);
    if (m_nextLevelText) m_nextLevelText->m_text = label(2);
    SetValue(manager.CurrentXPNormalized(), false);
}

void ExperienceWidget::SetValue(float newValue, bool animate) {
    const float gap = std::abs(newValue - m_value);
    const bool sameTarget = gap <= 1e-6f * std::max(std::abs(newValue), std::abs(m_value)) ||
                            gap < 8 * std::numeric_limits<float>::denorm_min();
    // An animated change starts from the previous target. A repeat of the same target keeps
    // m_followValue, or the bar would jump to its end.
    if (!animate || !sameTarget) m_followValue = animate ? m_value : newValue;
    m_value = newValue;
    m_progressImage->m_fillAmount = m_followValue;
}

engine::Routine ExperienceWidget::Follow() {
    while (true) {
        const float left = m_value - m_followValue;
        const float step = std::max(left / static_cast<float>(std::max(m_valueInterpSpeed, 1)), m_stepValue);
        // With 0.4 left and the default settings the step is 0.1; with less than 0.02 left the bar
        // lands on the target. A lower target makes the distance negative and is taken at once.
        m_followValue = left < m_stepValue ? m_value : m_followValue + step;
        m_progressImage->m_fillAmount = m_followValue;
        co_await engine::Seconds(m_valueDelay);
    }
}
