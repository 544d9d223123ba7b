/*
 * Writes anchors, positions and sizes for rectangles and works out the size they lead to. `Place`
 * and `Stretch` leave the pivot alone.
 */
#include "engine/ui/rect.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

Rect& Rect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    m_anchorMin = m_anchorMax = anchor;
    m_position = position;
    m_size = size;
    return *this;
}

Rect& Rect::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    m_anchorMin = anchor::BOTTOM_LEFT;
    m_anchorMax = anchor::TOP_RIGHT;
    m_size = offsetMax - offsetMin;
    // Uses the current pivot, so set that first. Offsets of 10 and -10 with a central pivot give a
    // size of -20 and a position of 0; in a parent 200 wide that is 180.
    m_position = offsetMin + m_size * m_pivot;
    return *this;
}

void SafeArea::OnLateFrame() {
    const auto* canvas = Owner().GetInParents<Canvas>();
    if (!canvas) return;
    const Screen& screen = World::Get().m_screen;
    const float scale = canvas->PixelsPerUnit();
    // The unsafe bands are in pixels and the offsets in units, hence the division. The top offset
    // is negative because y points up.
    RectOf(Owner()).Stretch({0, screen.m_unsafeBottom / scale}, {0, -screen.m_unsafeTop / scale});
}

Rect& RectOf(Object& object) {
    auto* rect = object.Get<Rect>();
    return rect ? *rect : object.Add<Rect>().Stretch();
}

Vec2 SizeOf(const Object& object) {
    Vec2 outer{0};
    if (const auto* canvas = object.Get<Canvas>()) {
        outer = canvas->ScreenSize();
    } else if (const Object* parent = object.Parent()) {
        // The recursion ends at the nearest canvas, or at a root without one, where the outer size
        // stays zero.
        outer = SizeOf(*parent);
    }
    const auto* rect = object.Get<Rect>();
    return rect ? rect->SizeIn(outer) : outer;
}

} // namespace engine::ui
