/*
 * Projects the unit's position into the viewport each late frame and turns it into an offset from
 * the middle of the canvas.
 */
#include "battle/feedback/unit_hud.h"

#include "engine/render/camera.h"
#include "engine/ui/rect.h"

void UnitHUD::Init(engine::Object& target, std::string_view name, bool isEnabled) {
    SetName(name);
    m_target = target;
    Owner().SetActive(isEnabled);
}

void UnitHUD::SetName(std::string_view name) {
    m_name = name;
    m_nameText->m_text = name;
}

void UnitHUD::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !m_target || !m_canvas) return;
    const engine::Vec3 view = camera->WorldToViewport(m_target->Position());
    // A viewport x of 0.75 on a canvas 800 wide gives (0.75 - 0.5) * 800 = 200.
    engine::ui::RectOf(Owner()).m_position =
        view.z > 0 ? (engine::Vec2(view) - 0.5f) * m_canvas->Size() : m_offscreenPos;
}
