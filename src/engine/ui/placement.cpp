/*
 * Lays out a canvas in two walks over its active objects. The first settles the sizes of texts and
 * groups from the leaves up; the second goes from the root down and turns rectangles and local
 * transforms into pixels. Parents are appended before their children, and siblings in order, so
 * the list can be drawn forwards and searched backwards for presses.
 */
#include "engine/ui/placement.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// Children first, as a group's size may follow theirs.
void Arrange(Object& object) {
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) Arrange(*child);
    }
    if (auto* text = object.Get<Text>()) text->FitRect();
    if (auto* group = object.Get<LayoutGroup>()) group->Arrange();
}

void Place(Object& object, const Placement& parent, std::vector<Placement>& placements) {
    // Starting from a copy of the parent's placement hands alpha, grey and the pointer flags down
    // to the whole subtree but not to siblings. An object without a `Rect` keeps the parent's size
    // this way.
    Placement placement = parent;
    placement.m_object = &object;

    Vec2 pivot = anchor::CENTRE, pivotInParent{0};
    if (const auto* rect = object.Get<Rect>()) {
        pivot = rect->m_pivot;
        placement.m_size = rect->SizeIn(parent.m_size);
        // Measured from the parent's centre. With both anchors and the pivot at the right edge, a
        // position of -10 and a parent 200 wide, x is 0.5 * 200 - 10 = 90, which is 10 short of
        // the edge at 100.
        pivotInParent =
            (glm::mix(rect->m_anchorMin, rect->m_anchorMax, pivot) - 0.5f) * parent.m_size + rect->m_position;
    }
    const Transform& local = object.Local();
    placement.m_axes = parent.m_axes * glm::mat2(local.Matrix());
    // The pivot is placed with the parent's axes, and the step from pivot to centre uses the
    // object's own. That makes rotation and scale act about the pivot.
    placement.m_centre = parent.ToPixels(pivotInParent + Vec2(local.m_position)) +
                         placement.m_axes * ((0.5f - pivot) * placement.m_size);

    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<const Group*>(component.get())) {
            // Groups can only take away: 0.5 inside 0.5 gives 0.25, and an inner group can't
            // switch back on what an outer one has switched off.
            placement.m_alpha *= Clamp01(group->m_alpha);
            placement.m_interactable &= group->m_interactable;
            placement.m_blocksPointer &= group->m_blocksPointer;
        } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
            placement.m_grey |= button->m_greyWhenDisabled && !button->m_interactable;
        }
    }

    placements.push_back(placement);
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) Place(*child, placement, placements);
    }
}

} // namespace

bool Placement::Contains(Vec2 pixel) const {
    // An object scaled to nothing has no inverse matrix and contains no point.
    if (glm::determinant(m_axes) == 0) return false;
    return glm::all(glm::lessThanEqual(glm::abs(glm::inverse(m_axes) * (pixel - m_centre)), m_size / 2.0f));
}

bool Placement::IsVisible() const {
    // The determinant is negative for an ordinary object, because the screen's y axis is flipped,
    // so only its magnitude counts.
    return m_alpha > 0 && std::abs(glm::determinant(m_axes)) > 1e-6f;
}

void PlaceCanvas(const Canvas& canvas, std::vector<Placement>& placements) {
    // Must come first, as `Place` reads the sizes and positions that this writes.
    Arrange(canvas.Owner());
    const float scale = canvas.PixelsPerUnit();
    // The root maps units with y up to pixels with y down. At a scale of 2, a 400 by 300 canvas
    // has its centre at pixel (400, 300), and a point 10 units above it lands at (400, 280).
    const Placement screen{.m_size = canvas.ScreenSize(),
                           .m_centre = canvas.ScreenSize() * scale / 2.0f,
                           .m_axes = {scale, 0, 0, -scale},
                           .m_pixelsPerUnit = scale};
    Place(canvas.Owner(), screen, placements);
}

} // namespace engine::ui
