/*
 * Converts between screen pixels and canvas units with one scale for both axes, and registers each
 * canvas with the UI system.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

/// Never zero, as it may be for a minimised window.
Vec2 ScreenPixels() {
    return glm::max(World::Get().m_screen.m_size, 1);
}

} // namespace

float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = ScreenPixels() / m_referenceResolution;
    // The smaller ratio lets both axes fit: 1080 by 960 pixels against 1080 by 1920 gives 0.5, so
    // the screen is 2160 by 1920 units.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() const {
    return ScreenPixels() / PixelsPerUnit();
}

Vec2 Canvas::Size() const {
    return SizeOf(Owner());
}

Vec2 Canvas::PixelToLocal(Vec2 pixel) const {
    // Flips y to point up: at 540 by 960 pixels and a scale of 0.5, pixel (0, 0) becomes (-540,
    // 960).
    return (pixel - ScreenPixels() / 2.0f) * Vec2(1, -1) / PixelsPerUnit();
}

void Canvas::OnCreate() {
    World::Get().Use<UiSystem>().AddCanvas(*this);
}

} // namespace engine::ui
