#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace VXGameplay {

/// Shows the scores. On a game-over screen it also ends the run and marks a record. Any text or tag may be left out.
class ScoreWidget : public engine::Component {
public:
    enum class TYPE { START, GAME, GAMEOVER };

    TYPE m_where = TYPE::START;
    engine::Ref<engine::ui::Text> m_score;
    engine::Ref<engine::ui::Text> m_bestScore;
    engine::Ref<engine::ui::Text> m_sessionBestScore;
    std::string m_suffix;
    engine::Ref<engine::Object> m_bestTag;
    /// Marks a best since the app started that is no record.
    engine::Ref<engine::Object> m_dailyBestTag;
    std::vector<engine::Ref<engine::Object>> m_toDisableOnBest;
    std::vector<engine::Ref<engine::Object>> m_toDisableOnSessionBest;

private:
    void OnStart() override;
    void OnEnable() override;
    void Refresh();
    void MarkRecords(bool newRecord, bool sessionBest) const;
    void Show(const engine::Ref<engine::ui::Text>& text, int number) const;

    bool m_started = false;
};

} // namespace VXGameplay
