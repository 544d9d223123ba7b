#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {

class Canvas;

/// Where one active object of a canvas is on the screen, and what the groups and buttons above it make of it.
struct Placement {
    /// From units from the rectangle's centre to pixels from the screen's top left.
    Vec2 ToPixels(Vec2 point) const { return m_centre + m_axes * point; }
    bool Contains(Vec2 pixel) const;
    bool IsVisible() const;

    Object* m_object = nullptr;
    Vec2 m_size{0};
    Vec2 m_centre{0};
    glm::mat2 m_axes{1};
    /// The canvas's scale, which leaves out the objects' own so that an animation needs no new glyphs.
    float m_pixelsPerUnit = 1;
    float m_alpha = 1;
    bool m_grey = false;
    bool m_interactable = true;
    bool m_blocksPointer = true;
};

/// Lays the canvas out and appends its active objects in draw order.
void PlaceCanvas(const Canvas& canvas, std::vector<Placement>& placements);

} // namespace engine::ui
