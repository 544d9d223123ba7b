/*
 * SetValue moves the target, and the Count routine, started on each enable, walks the shown number
 * towards it.
 */
#include "game/kit/widgets/counting_widget.h"

#include "game/progress/economy_math.h"

namespace VXGameplay {

void CountingWidget::SetValue(int64_t newValue, bool animate) {
    // Animating to the target already set leaves the count where it is.
    if (!animate || newValue != m_value) m_followValue = animate ? m_value : newValue;
    m_value = newValue;
    Show(m_followValue);
}

engine::Routine CountingWidget::Count() {
    while (true) {
        if (const int64_t left = economy::Subtract(m_value, m_followValue); left != 0) {
            const int64_t step = m_valueInterpSpeed > 0 ? left / m_valueInterpSpeed : 0;
            // At speed 4 a distance below 4 divides to 0, so single steps finish the count.
            m_followValue += step != 0 ? step : left > 0 ? 1 : -1;
            Show(m_followValue);
        }
        co_await engine::Seconds(m_valueDelay);
    }
}

} // namespace VXGameplay
