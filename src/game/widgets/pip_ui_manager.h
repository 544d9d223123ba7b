#pragma once

#include <vector>

#include "engine/scene/template.h"

class PipUI;

/// The row of marks that shows where the current stage stands in the level. A row wider than the screen slides along
/// it, so that the current stage's pip stands whole on the screen; one that fits stays where it was laid out.
class PipUIManager : public engine::Component {
public:
    enum class PipStatus { ACTIVE, INCOMPLETE, COMPLETE };

    /// Carries a `PipUI`, which starts out incomplete.
    engine::Template m_pipUiTemplate;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void GameplayEvents_PipComplete(bool hasWon);
    void SpawnAndConfigPips();
    void ConfigPips(bool levelComplete);

    std::vector<engine::Ref<PipUI>> m_uiPips;
    /// As the row was built: the level manager hears of a win first, and moves the stage on.
    int m_stage = 0;
    /// Where the row was laid out, across.
    float m_homeX = 0;
};

class PipUI : public engine::Component {
public:
    void Config(PipUIManager::PipStatus status);

    engine::Ref<engine::Object> m_completePip;
    engine::Ref<engine::Object> m_incompletePip;
    engine::Ref<engine::Object> m_activePip;
};
