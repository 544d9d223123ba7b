/*
 * Sets up the canvas background once and fits the canvas between the screen's unsafe bands.
 */
#include "core/ui/vexlin_canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace VXCore {

void VexlinCanvas::OnStart() {
    if (m_backgroundImage) {
        m_backgroundImage->m_bitmap = m_bgSprite;
        if (!m_bgSprite) m_backgroundImage->Owner().SetActive(false);
    }
    UpdateSafeArea();
}

void VexlinCanvas::UpdateSafeArea() {
    if (!m_canvas) return;
    const engine::Screen& screen = engine::World::Get().m_screen;
    // Zero here cancels the top inset as well as the bottom one. With 2 pixels per unit, a bottom
    // band of 34 pixels becomes 17 units.
    const float unitsPerPixel = screen.m_unsafeBottom > 0 ? 1 / m_canvas->PixelsPerUnit() : 0;
    engine::ui::RectOf(m_canvas->Owner())
        .Stretch({0, m_useBottomSafeArea ? screen.m_unsafeBottom * unitsPerPixel : 0},
                 {0, m_useTopSafeArea ? -screen.m_unsafeTop * unitsPerPixel : 0});
}

} // namespace VXCore
