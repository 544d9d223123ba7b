/*
 * Moves a clock by each frame's time while running, then writes its whole second to the display
 * and checks the timed actions against it. Starting in either direction sets the mode before the
 * reset, because the reset reads it.
 */
#include "game/kit/widgets/timer_widget.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "game/progress/economy_math.h"

namespace VXGameplay {

void TimerWidget::OnCreate() {
    // Latest second first, because a countdown reaches the highest numbers first and OnFrame looks
    // only at the front.
    std::ranges::stable_sort(m_timeActions, std::greater(), &TimeAction::time);
}

void TimerWidget::StartTimer() {
    m_countDown = false;
    m_running = true;
    Reset();
}

void TimerWidget::StartCountDown(float seconds, engine::Action callback) {
    m_time = seconds;
    m_countDownFinishedCallback = std::move(callback);
    m_countDown = m_running = true;
    Reset();
}

void TimerWidget::OnFrame() {
    if (!m_running) return;
    m_timer += m_countDown ? -engine::Time().m_delta : engine::Time().m_delta;
    if (m_countDown && m_timer <= 0) {
        m_timer = 0;
        m_running = false;
        // A copy, as it may start another countdown; the same one is kept for a reset and a resume.
        if (const engine::Action finished = m_countDownFinishedCallback) finished();
    }

    const int second = economy::Truncate<int>(std::floor(m_timer));
    if (m_display) m_display->m_text = Formatted(second);
    if (m_timeActions.empty() || std::exchange(m_lastSecond, second) == second) return;
    // An action at 5 waits through seconds 10 to 6 and runs at 5, or at 4 if a long frame jumps
    // over 5.
    if (m_timeActions.front().time < second) return;
    *s_actionTime = second;
    // Taken out of the list before it runs, so an action that changes the list can't disturb the
    // removal.
    engine::Action action = std::move(m_timeActions.front().action);
    m_timeActions.erase(m_timeActions.begin());
    engine::CallOnce(action);
}

std::string TimerWidget::Formatted(int seconds) const {
    if (m_displayFormat == Format::MINUTES_SECONDS) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    // Widened first, so that adding 1 can't overflow an int. With the 1 added, a countdown from 3
    // shows 3 while between 2 and 3 seconds are left.
    return std::to_string(int64_t{seconds} + (m_displayFormat == Format::SECONDS_PLUS_1 ? 1 : 0));
}

} // namespace VXGameplay
