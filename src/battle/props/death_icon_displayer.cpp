/*
 * Projects a world point through the main camera on to the canvas that holds the icon. `Init` sets
 * the look and places the icon once; the late frame repeats the placing while updates are on and
 * the target exists.
 */
#include "battle/props/death_icon_displayer.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

using namespace engine;

void DeathIconDisplayer::Init(Object& target, bool isEnabled, Colour colour, BitmapPtr sprite, bool updatePos) {
    m_target = target;
    if (sprite) m_image->m_bitmap = std::move(sprite);
    m_image->m_colour = colour;
    Owner().SetActive(isEnabled);
    m_updatePos = updatePos;
    PlaceOverWorldPoint(Owner(), target.Position());
}

void DeathIconDisplayer::DeleteSelf() {
    Owner().SetParent(nullptr, false);
    Owner().Destroy();
}

void DeathIconDisplayer::OnLateFrame() {
    if (m_updatePos && m_target) PlaceOverWorldPoint(Owner(), m_target->Position());
}

void PlaceOverWorldPoint(Object& icon, Vec3 point) {
    const auto* camera = Camera::Main();
    const auto* canvas = icon.GetInParents<ui::Canvas>();
    if (!camera || !canvas) return;
    const Vec3 view = camera->WorldToViewport(point);
    // Viewport 0.5 is the canvas centre, so x 0.75 on a canvas 1000 wide gives 250.
    ui::RectOf(icon).m_position =
        view.z > 0 ? (Vec2(view) - 0.5f) * canvas->Size() : Vec2(std::numeric_limits<float>::max());
}
