#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/per_run.h"
#include "engine/ui/text.h"

namespace VXGameplay {

/// Counts scaled seconds up or down, and runs actions as a countdown passes their seconds.
class TimerWidget : public engine::Component {
public:
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };

    struct TimeAction {
        int time = 0;
        engine::Action action;
    };

    void StartTimer();
    void StartCountDown(float seconds, engine::Action callback = {});
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    void Reset() { m_timer = m_countDown ? m_time : 0; }
    void AddTime(float seconds) { m_timer += seconds; }
    void SetDisplay(engine::ui::Text* display) { m_display = display; }
    /// Whether it is counting.
    bool IsRunning() const { return m_running; } // NOLINT(bugprone-derived-method-shadowing-base-method)
    float GetTime() const { return m_timer; }
    /// The whole second at which any timer's last action ran.
    static int ActionTime() { return *s_actionTime; }

    engine::Ref<engine::ui::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;

private:
    void OnCreate() override;
    void OnFrame() override;
    std::string Formatted(int seconds) const;

    static inline engine::PerRun<int> s_actionTime;

    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0;
    int m_lastSecond = -1;
    engine::Action m_countDownFinishedCallback;
};

} // namespace VXGameplay
