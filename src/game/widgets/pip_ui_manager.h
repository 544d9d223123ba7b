#pragma once

#include <vector>

#include "engine/scene/template.h"

class PipUI;

/// The row of marks that shows where the current stage stands in the level.
class PipUIManager : public engine::Component {
public:
    enum class PipStatus { ACTIVE, INCOMPLETE, COMPLETE };

    /// Carries a `PipUI`, which starts out incomplete.
    engine::Template m_pipUiTemplate;

private:
    void OnCreate() override;
    void OnStart() override { SpawnAndConfigPips(); }

    void GameplayEvents_PipComplete(bool hasWon);
    void SpawnAndConfigPips();
    void ConfigPips(bool levelComplete);

    std::vector<engine::Ref<PipUI>> m_uiPips;
    /// As the row was built: the level manager hears of a win first, and moves the stage on.
    int m_stage = 0;
};

class PipUI : public engine::Component {
public:
    void Config(PipUIManager::PipStatus status);

    engine::Ref<engine::Object> m_completePip;
    engine::Ref<engine::Object> m_incompletePip;
    engine::Ref<engine::Object> m_activePip;
};
