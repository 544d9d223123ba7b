/*
 * Tracks the running score and compares it with two bests when the run ends. The best ever lives
 * in the preferences under a key for each placement, the session best in a map that lasts as long
 * as this object. Bests are raised only in `UpdateScores`.
 */
#include "game/kit/scores/score_manager.h"

#include "game/progress/economy_math.h"
#include "platform/platform.h"

namespace VXGameplay {

void ScoreManager::Init() {
    m_score = 0;
    // A placement not seen yet gets an entry of 0 here.
    m_bestSessionScore = m_sessionScoreSave[m_scorePlacement];
    m_bestScore = platform::Prefs().GetInt(BEST_SCORE + m_scorePlacement);
}

int ScoreManager::GetBestScore(const std::optional<std::string>& placement) const {
    return !placement || placement == m_scorePlacement ? m_bestScore
                                                       : platform::Prefs().GetInt(BEST_SCORE + *placement);
}

void ScoreManager::AddScore(int addScore) {
    m_score = economy::Add(m_score, addScore);
    SendScoreChangedEvent(m_score);
}

void ScoreManager::SetScore(int newScore) {
    if (std::exchange(m_score, newScore) != newScore) SendScoreChangedEvent(newScore);
}

void ScoreManager::UpdateScores() {
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        platform::Prefs().SetInt(BEST_SCORE + m_scorePlacement, m_score);
    }
    if (m_score > m_bestSessionScore) m_sessionScoreSave[m_scorePlacement] = m_bestSessionScore = m_score;
    m_score = 0;
}

void ScoreManager::ChangePlacement(const std::string& newPlacement) {
    // The same placement leaves the run alone. A new one drops the score without recording it, so
    // `UpdateScores` must come first if the run is to count.
    if (std::exchange(m_scorePlacement, newPlacement) == newPlacement) return;
    Init();
    SendPlacementChangedChangedEvent();
}

} // namespace VXGameplay
