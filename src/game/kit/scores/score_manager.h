#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"

namespace VXGameplay {

/// The score of the current run, and for each placement the best ever and the best since the app started.
class ScoreManager : public VXCore::SceneSingleton<ScoreManager> {
public:
    /// Misspelt, and so it must stay: it is part of a saved key.
    static constexpr auto DEFAULT = "Detaulf";
    static constexpr auto BEST_SCORE = "bestScore";

    static inline engine::Event<int> ScoreChanged;
    static inline engine::Event<> PlacementChanged;
    static void SendScoreChangedEvent(int newValue) { ScoreChanged.Raise(newValue); }
    static void SendPlacementChangedChangedEvent() { PlacementChanged.Raise(); }

    int Score() const { return m_score; }
    int BestScore() const { return m_bestScore; }
    int BestSessionScore() const { return m_bestSessionScore; }
    int GetBestScore(const std::optional<std::string>& placement = {}) const;

    void AddScore(int addScore);
    void SetScore(int newScore);
    /// Ends the run: keeps any record, and puts the score back to 0.
    void UpdateScores();
    void ChangePlacement(const std::string& newPlacement);

private:
    void Init() override;

    int m_score = 0;
    int m_bestScore = 0;
    int m_bestSessionScore = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int> m_sessionScoreSave;
};

} // namespace VXGameplay
