/*
 * Sorts the children into lines and measures them, then places them in a second pass, because the
 * total height decides where the first line starts. It overwrites the anchors, position and size
 * of each child it takes, but keeps the size's value and the pivot.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace engine::ui {

void LayoutGroup::Arrange() {
    struct Line {
        std::vector<Rect*> m_rects;
        Vec2 m_size{0};
    };
    std::vector<Line> lines;
    for (Object* child : Owner().Children()) {
        auto* rect = child->Get<Rect>();
        if (!rect || !child->IsActiveSelf() || child->Get<IgnoreLayout>()) continue;
        // ROW is far above any real number of children, so a row never starts a second line.
        if (lines.empty() || std::ssize(lines.back().m_rects) >= m_columns) lines.emplace_back();
        Line& line = lines.back();
        line.m_size.x += rect->m_size.x + (line.m_rects.empty() ? 0 : m_spacing.x);
        line.m_size.y = std::max(line.m_size.y, rect->m_size.y);
        line.m_rects.push_back(rect);
    }

    // The loop adds a gap for each line, so one is taken off beforehand: two lines of 50 with a
    // gap of 10 give -10 + 60 + 60 = 110.
    float height = m_paddingTop + m_paddingBottom - (lines.empty() ? 0 : m_spacing.y);
    for (const Line& line : lines) height += line.m_size.y + m_spacing.y;
    if (m_fitHeight) RectOf(Owner()).m_size.y = height;

    float top = height / 2 - m_paddingTop;
    for (const Line& line : lines) {
        float left = -line.m_size.x / 2;
        for (Rect* rect : line.m_rects) {
            const Vec2 size = rect->m_size, centre{left + size.x / 2, top - line.m_size.y / 2};
            // `Place` wants the pivot's position, so the centre is moved by the pivot's distance
            // from it.
            rect->Place(anchor::CENTRE, centre + (rect->m_pivot - 0.5f) * size, size);
            left += size.x + m_spacing.x;
        }
        top -= line.m_size.y + m_spacing.y;
    }
}

} // namespace engine::ui
