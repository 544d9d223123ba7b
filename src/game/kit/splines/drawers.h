#pragma once

#include <optional>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/kit/splines/spline.h"

namespace VXGameplay {

/// What the drawers share: how their lines look.
class LineDrawer : public engine::Component {
public:
    /// Carries a `LineRenderer`. With none, a line is made from the other two fields.
    engine::Template m_lineTemplate;
    std::optional<engine::Material> m_lineMat;
    /// The width along the line, from 0 to 1; empty for the usual width.
    engine::Curve<float> m_lineCurve;

protected:
    /// On a new child; nothing when the template carries no line.
    engine::LineRenderer* MakeLine();
};

class SplineDrawer : public LineDrawer {
public:
    engine::LineRenderer* LineRender() const { return m_lr.Get(); }

    engine::Ref<Spline> m_spline;
    bool m_updateInRealtime = false;
    /// Segments in the line.
    float m_accuracy = 100;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Fill();

    engine::Ref<engine::LineRenderer> m_lr;
};

/// Draws each position movement of its object as a straight line.
class PatternDrawer : public LineDrawer {
private:
    void OnStart() override;
};

/// Puts copies of an object along a spline.
class SplinePlacer : public engine::Component {
public:
    using DirectionVector = VXGameplay::DirectionVector;

    engine::Ref<Spline> m_spline;
    /// Copies over the whole spline.
    float m_density = 3;
    engine::Template m_objectToSpawn;
    bool m_faceDirection = false;
    /// The copies' up when they face along the spline.
    DirectionVector m_rotationDirection = DirectionVector::UP;

private:
    void OnStart() override;
};

} // namespace VXGameplay
