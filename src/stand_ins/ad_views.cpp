/*
 * Counts a card down in unscaled time, then offers its close button or, without one, closes it and
 * reports whether the time ran out.
 */
#include "stand_ins/ad_views.h"

#include <cmath>

#include "engine/scene/time.h"

namespace stand_ins {

void AdCard::OnFrame() {
    m_elapsed += engine::Time().m_unscaledDelta;
    m_progress->m_fillAmount = engine::Clamp01(m_elapsed / m_seconds);
    // Rounds up: of 3 seconds, 0.2 elapsed shows 3 and 2.1 elapsed shows 1.
    m_countdown->m_text = std::to_string(std::lround(std::ceil(m_seconds - m_elapsed)));
    if (m_elapsed < m_seconds) return;

    m_countdown->Owner().SetActive(false);
    m_closeButton ? m_closeButton->SetActive(true) : Close();
}

void AdCard::Close() {
    engine::CallOnce(m_ended, m_elapsed >= m_seconds);
    Owner().Destroy();
}

} // namespace stand_ins
