/*
 * Builds one pip per chunk of the level at start and marks them by the current stage, which is
 * read once. Each late frame then measures the row and slides it to bring that stage's pip into
 * view. A win on the last stage marks the whole row complete.
 */
#include "game/widgets/pip_ui_manager.h"

#include <algorithm>

#include "battle/gameplay_events.h"
#include "engine/ui/layout_group.h"
#include "game/levels/level_manager.h"
#include "game/progress/game_progress_manager.h"

void PipUIManager::OnCreate() {
    GameplayEvents::RoundOver.Subscribe(*this, &PipUIManager::GameplayEvents_PipComplete);
}

void PipUIManager::OnStart() {
    // Taken before the first slide. Every slide is computed from this position, so offsets do not
    // add up from frame to frame.
    m_homeX = engine::ui::RectOf(Owner()).m_position.x;
    SpawnAndConfigPips();
}

void PipUIManager::OnLateFrame() {
    const engine::Object* screen = Owner().Parent();
    if (m_uiPips.empty() || !screen) return;
    const auto* layout = Owner().Get<engine::ui::LayoutGroup>();
    const float spacing = layout ? layout->m_spacing.x : 0;
    const int followed = std::min(m_stage, static_cast<int>(std::ssize(m_uiPips)) - 1);
    // Both from the row's left edge.
    float width = -spacing, followedCentre = 0;
    for (int i = 0; i < std::ssize(m_uiPips); ++i) {
        const float pip = engine::ui::RectOf(m_uiPips[i]->Owner()).m_size.x;
        if (i == followed) followedCentre = width + spacing + pip / 2;
        width += spacing + pip;
    }
    // A row that is wider than the screen, less a spacing at each edge, slides no further than its ends allow.
    const float room = engine::ui::SizeOf(*screen).x - 2 * spacing;
    // With that row on a screen of 100, room is 80 and slack 30. Following the last pip asks for
    // 70 - 120 = -50, which is held to -30. A row that fits has no slack and stays at home.
    const float slack = std::max(width - room, 0.0f) / 2;
    engine::ui::RectOf(Owner()).m_position.x = m_homeX + std::clamp(width / 2 - followedCentre, -slack, slack);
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
    // Pips beyond the stage are not touched and keep the template's look. At stage 2, pips 0 and 1
    // become complete and pip 2 active.
    for (int i = 0; i <= m_stage && i < std::ssize(m_uiPips); ++i) {
        m_uiPips[i]->Config(i < m_stage || levelComplete ? PipStatus::COMPLETE : PipStatus::ACTIVE);
    }
}

void PipUI::Config(PipUIManager::PipStatus status) {
    m_completePip->SetActive(status == PipUIManager::PipStatus::COMPLETE);
    m_activePip->SetActive(status == PipUIManager::PipStatus::ACTIVE);
    m_incompletePip->SetActive(false);
}
