/*
 * Turns the points of lines and trails into ribbons on the draw list. A line's points are set from
 * outside, while a trail gathers its own in OnLateFrame, newest at the front, and lets them expire
 * from the back.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void LineRenderer::Submit(DrawList& list) const {
    std::vector<Vec3> points = m_points;
    if (!m_worldSpace) {
        for (Vec3& point : points) point = Owner().Global().Apply(point);
    }
    list.AddRibbon(points, m_style);
}

void TrailRenderer::Submit(DrawList& list) const {
    std::vector<Vec3> points;
    points.reserve(m_marks.size());
    for (const Mark& mark : m_marks) points.push_back(mark.m_position);
    list.AddRibbon(points, m_style);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    // Otherwise a trail enabled again elsewhere could stretch from its old place.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time().m_now;
    while (!m_marks.empty() && now - m_marks.back().m_time > m_seconds) m_marks.pop_back();
    const Vec3 position = Owner().Position();
    // An object at rest adds no marks, so its trail runs out.
    if (m_emitting && (m_marks.empty() || m_marks.front().m_position != position)) m_marks.push_front({position, now});
}

} // namespace engine
