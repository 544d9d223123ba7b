/*
 * Turns splines and position movements into visible lines, and sets copies of an object along a
 * spline. The work is done in `OnStart`, from the settings of that moment; only `SplineDrawer` can
 * repeat it, on each physics step.
 */
#include "game/kit/splines/drawers.h"

#include "game/kit/splines/pattern.h"
#include "platform/log.h"

namespace VXGameplay {

engine::LineRenderer* LineDrawer::MakeLine() {
    if (m_lineTemplate) return engine::Instantiate(m_lineTemplate, &Owner()).Get<engine::LineRenderer>();
    auto& line = Owner().AddChild("LineRender").Add<engine::LineRenderer>();
    if (m_lineMat) line.m_style.m_startColour = line.m_style.m_endColour = m_lineMat->m_colour;
    if (!m_lineCurve.empty()) line.m_style.m_startWidth = line.m_style.m_endWidth = 1;
    line.m_style.m_widthCurve = m_lineCurve;
    return &line;
}

void SplineDrawer::OnStart() {
    if (!m_spline) return platform::LogWarning("Spline is null");
    m_lr = MakeLine();
    Fill();
}

void SplineDrawer::OnPhysicsStep() {
    if (m_updateInRealtime) Fill();
}

void SplineDrawer::Fill() {
    // The line is null before `OnStart`, and stays so when the template carries none.
    if (!m_lr || !m_spline) return;
    m_lr->m_points.clear();
    for (int i = 0; static_cast<float>(i) <= m_accuracy; ++i) {
        // An accuracy of 100 gives 101 points, from 0 to 1. The first is taken without dividing,
        // so an accuracy of 0 yields one point instead of 0 / 0.
        m_lr->m_points.push_back(m_spline->GetPoint(i == 0 ? 0 : static_cast<float>(i) / m_accuracy));
    }
}

void PatternDrawer::OnStart() {
    for (const PatternMovement* movement : MovementsOf(Owner())) {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) continue;
        if (auto* line = MakeLine()) line->m_points = {movement->Initial(), movement->End()};
    }
}

void SplinePlacer::OnStart() {
    if (!m_spline) return platform::LogWarning("Spline is null");
    if (!m_objectToSpawn) return platform::LogWarning("Object to spawn on spline is null");
    // A density of 3 places copies at 0, 1/3 and 2/3. The end is left free, so on a looped spline
    // no copy lands on the first.
    for (int i = 0; static_cast<float>(i) < m_density; ++i) {
        const float t = static_cast<float>(i) / m_density;
        const engine::Quat rotation =
            m_faceDirection ? engine::LookRotation(m_spline->GetVelocity(t), AxisOf(Owner(), m_rotationDirection))
                            : engine::NO_ROTATION;
        engine::Instantiate(m_objectToSpawn, nullptr, {m_spline->GetPoint(t), rotation}).SetParent(&Owner());
    }
}

} // namespace VXGameplay
