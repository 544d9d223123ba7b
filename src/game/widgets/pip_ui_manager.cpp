#include "game/widgets/pip_ui_manager.h"

#include "battle/gameplay_events.h"
#include "game/levels/level_manager.h"
#include "game/progress/game_progress_manager.h"

void PipUIManager::OnCreate() {
    GameplayEvents::RoundOver.Subscribe(*this, &PipUIManager::GameplayEvents_PipComplete);
}

void PipUIManager::GameplayEvents_PipComplete(bool hasWon) {
    if (hasWon && m_stage >= std::ssize(m_uiPips) - 1) ConfigPips(true);
}

void PipUIManager::SpawnAndConfigPips() {
    m_stage = GameProgressManager::CurrentStage();
    for (int i = 0; i < LevelManager::Instance()->GetLevelChunkCount(); ++i) {
        m_uiPips.emplace_back(engine::Instantiate(m_pipUiTemplate, &Owner()).Get<PipUI>());
    }
    ConfigPips(false);
}

void PipUIManager::ConfigPips(bool levelComplete) {
    for (int i = 0; i <= m_stage && i < std::ssize(m_uiPips); ++i) {
        m_uiPips[i]->Config(i < m_stage || levelComplete ? PipStatus::COMPLETE : PipStatus::ACTIVE);
    }
}

void PipUI::Config(PipUIManager::PipStatus status) {
    m_completePip->SetActive(status == PipUIManager::PipStatus::COMPLETE);
    m_activePip->SetActive(status == PipUIManager::PipStatus::ACTIVE);
    m_incompletePip->SetActive(false);
}
