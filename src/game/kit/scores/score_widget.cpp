/*
 * Writes the scores into texts and, on a game-over screen, closes the run. Refreshing there has a
 * side effect: `UpdateScores` stores the records and zeroes the score, so a second refresh would
 * show 0 and mark nothing.
 */
#include "game/kit/scores/score_widget.h"

#include "core/facade/vexlin.h"
#include "game/kit/scores/score_manager.h"

namespace VXGameplay {

void ScoreWidget::OnStart() {
    if (m_where == TYPE::GAME) ScoreManager::ScoreChanged.Subscribe(*this, [this](int score) { Show(m_score, score); });
    ScoreManager::PlacementChanged.Subscribe(*this, &ScoreWidget::Refresh);
    Refresh();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // Enabling before `OnStart` is ignored, because `OnStart` refreshes by itself and refreshing
    // in both would end the run twice.
    if (m_started) Refresh();
}

void ScoreWidget::Refresh() {
    ScoreManager& scores = *ScoreManager::Instance();
    const bool gameOver = m_where == TYPE::GAMEOVER;
    Show(m_score, gameOver ? scores.Score() : 0);
    Show(m_bestScore, scores.BestScore());
    Show(m_sessionBestScore, scores.BestSessionScore());
    if (!gameOver) return;
    // Compared before `UpdateScores` raises the bests. A score of 90 against a best of 100 and a
    // session best of 80 turns on the session tag alone.
    MarkRecords(scores.Score() > scores.BestScore(), scores.Score() > scores.BestSessionScore());
    scores.UpdateScores();
}

void ScoreWidget::MarkRecords(bool newRecord, bool sessionBest) const {
    if (m_bestTag) m_bestTag->SetActive(newRecord);
    if (m_bestTag && newRecord) Vexlin::PlaySFX(Vexlin::Sounds().NewRecord);
    if (m_dailyBestTag) m_dailyBestTag->SetActive(!newRecord && sessionBest);
    for (const auto& object : m_toDisableOnBest) object->SetActive(!newRecord);
    for (const auto& object : m_toDisableOnSessionBest) object->SetActive(!sessionBest);
}

void ScoreWidget::Show(const engine::Ref<engine::ui::Text>& text, int number) const {
    if (text) text->m_text = std::to_string(number) + m_suffix;
}

} // namespace VXGameplay
