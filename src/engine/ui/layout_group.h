#pragma once

#include "engine/ui/rect.h"

namespace engine::ui {

/// Places the active children that have a `Rect` in a row, a column or a grid, centred in its own rectangle.
/// Each keeps its size.
class LayoutGroup : public Component {
public:
    static constexpr int ROW = 1 << 30;
    static constexpr int COLUMN = 1;

    explicit LayoutGroup(int columns = ROW, float spacing = 0) : m_columns(columns), m_spacing(spacing) {}

    /// Moves the children now. The UI does this before it draws or takes a press.
    void Arrange();

    /// Children a line, or ROW or COLUMN.
    int m_columns;
    Vec2 m_spacing;
    /// Makes the group as tall as its children, plus the padding.
    bool m_fitHeight = false;
    float m_paddingTop = 0;
    float m_paddingBottom = 0;
};

/// Leaves its object out of its parent's `LayoutGroup`.
class IgnoreLayout : public Component {};

} // namespace engine::ui
