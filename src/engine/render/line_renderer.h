#pragma once

#include <deque>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"

namespace engine {

/// An unlit band that faces the camera. Its width and colour run evenly from its start to its end.
struct RibbonStyle {
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    /// Multiplies the width, from 0 at the start to 1 at the end; may be empty.
    Curve<float> m_widthCurve;
    Colour m_startColour{1};
    Colour m_endColour{1};
};

/// A ribbon through a list of points.
class LineRenderer : public Drawable {
public:
    void Submit(DrawList& list) const override;

    std::vector<Vec3> m_points;
    /// Otherwise the points are relative to the object.
    bool m_worldSpace = true;
    RibbonStyle m_style;
};

/// A ribbon that starts at its object and runs back along the way that it came.
class TrailRenderer : public Drawable {
public:
    void Clear() { m_marks.clear(); }
    void Submit(DrawList& list) const override;

    /// How long a point of the trail lasts, in scaled seconds.
    float m_seconds = 0.25f;
    bool m_emitting = true;
    RibbonStyle m_style{0.15f, 0, {}, Colour(1, 1, 1, 0.7f), Colour(1, 1, 1, 0)};

private:
    struct Mark {
        Vec3 m_position;
        double m_time;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    /// Newest first.
    std::deque<Mark> m_marks;
};

} // namespace engine
