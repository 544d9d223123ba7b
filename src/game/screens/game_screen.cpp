/*
 * Shows the level label during play and plays a touch effect where the player presses.
 */
#include "game/screens/game_screen.h"

#include "core/facade/vexlin.h"
#include "engine/ui/rect.h"
#include "game/game_manager.h"
#include "game/progress/game_progress_manager.h"

void GameScreen::Config(bool hideItems) {
    if (hideItems) {
        for (const auto& object : m_objectsToHide) object->SetActive(false);
    }
    m_levelNumberText->m_text = CastleLabel();
    m_gameplayCanvas = GameManager::Instance()->GetGameplayCanvas();
}

void GameScreen::OnFrame() {
    const engine::Pointer& pointer = engine::World::Get().m_pointer;
    // Presses are ignored until Config has supplied the canvas that converts their position.
    if (!pointer.m_pressed || !m_gameplayCanvas) return;
    engine::ui::RectOf(m_touchInputPS->Owner()).m_position = m_gameplayCanvas->PixelToLocal(pointer.m_position);
    m_touchInputPS->PlayAnimation(ANIM_TOUCH);
}

std::string CastleLabel() {
    // Levels count from 0 but are shown from 1; widening first keeps the largest level from
    // overflowing.
    return Vexlin::GetLocalisedText("HomeMenu.Castle", int64_t{GameProgressManager::CurrentLevel()} + 1);
}
