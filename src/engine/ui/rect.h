#pragma once

#include "engine/scene/object.h"

// UI lengths are canvas units, with x right and y up.
namespace engine::ui {

/// Points of a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline const Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline const Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline const Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace anchor

/// Where an object sits in its parent's rectangle; an object without one fills its parent. The object's local
/// position, rotation and scale act on top of it, about the pivot, which is how UI is animated.
class Rect : public Component {
public:
    /// A fixed size, with the pivot `position` away from one point of the parent.
    Rect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Follows the parent's edges. The offsets move the bottom left and the top right corner.
    Rect& Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});

    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (m_anchorMax - m_anchorMin) + m_size; }
    Vec2 OffsetMin() const { return m_position - m_size * m_pivot; }
    Vec2 OffsetMax() const { return m_position + m_size * (1.0f - m_pivot); }

    Vec2 m_anchorMin = anchor::CENTRE;
    Vec2 m_anchorMax = anchor::CENTRE;
    Vec2 m_pivot = anchor::CENTRE;
    /// The pivot's offset from the anchors.
    Vec2 m_position{0};
    /// Added to the span between the anchors.
    Vec2 m_size{0};
};

/// Keeps its object's rectangle out of the screen's unsafe bands. Its parent should fill the canvas.
class SafeArea : public Component {
private:
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;
};

/// The object's `Rect`; one that fills the parent is added when it has none.
Rect& RectOf(Object& object);
/// The size that the anchors give the object now; zero off a canvas.
Vec2 SizeOf(const Object& object);

} // namespace engine::ui
