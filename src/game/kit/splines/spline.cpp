/*
 * Evaluates and edits a chain of cubic curves stored as one list of points, where neighbouring
 * curves share a joint. Queries turn `t` into a curve parameter, pick the curve, apply the cubic
 * and, if asked, move the result to world space. Moving a point goes through `MovePoint` and
 * `EnforceMode`, which keep handles in line and the ends of a loop together. The length shares are
 * a cache that edits leave alone until `CalculateDistribution` runs.
 */
#include "game/kit/splines/spline.h"

#include <algorithm>
#include <array>
#include <limits>

namespace VXGameplay {

using engine::Vec3;

Vec3 AxisOf(const engine::Object& object, DirectionVector direction) {
    using namespace engine;
    // The array follows the order of `DirectionVector`, so the two must change together.
    return object.Rotation() * std::array{UP, -UP, FORWARD, -FORWARD, -RIGHT, RIGHT}[static_cast<size_t>(direction)];
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = engine::Clamp01(t), v = 1 - u;
    return v * v * p0 + 2 * v * u * p1 + u * u * p2;
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = engine::Clamp01(t), v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The derivative of a cubic is three times the quadratic curve over the differences of its
    // points.
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

void Spline::OnCreate() {
    // Modes and shares are counted from the points, so these must exist first.
    InitSpline();
    GiveEachJointAMode();
    CalculateDistribution();
}

void Spline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes.assign(2, BezierControlPointMode::Free);
}

void Spline::InitSpline() {
    if (m_points.empty()) Reset();
}

void Spline::SetPoints(std::vector<Vec3> points) {
    m_points = std::move(points);
    GiveEachJointAMode();
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (!loop) return;
    InitSpline();
    GiveEachJointAMode();
    m_modes.back() = m_modes.front();
    // The first point keeps its place. The call is made for its side effects, which put the last
    // joint on the first and apply the mode across the seam.
    MovePoint(0, m_points.front());
}

void Spline::SetControlPoint(int index, Vec3 point) {
    MovePoint(index, m_isInWorldSpace ? Owner().Global().Unapply(point) : point);
}

void Spline::MovePoint(int index, Vec3 local) {
    const int last = ControlPointCount() - 1;
    const Vec3 delta = local - m_points.at(index);
    if (m_loop && (index == 0 || index == last)) {
        // Both ends are one joint here, and its handles are point 1 and the last but one.
        m_points[1] += delta;
        m_points[last - 1] += delta;
        m_points.front() = m_points.back() = local;
    } else if (index % 3 == 0) {
        if (index > 0) m_points[index - 1] += delta;
        if (index < last) m_points[index + 1] += delta;
    }
    m_points[index] = local;
    EnforceMode(index);
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = JointOf(index);
    m_modes.at(joint) = mode;
    if (m_loop && (joint == 0 || joint == CurveCount())) m_modes.front() = m_modes.back() = mode;
    EnforceMode(index);
}

void Spline::EnforceMode(int index) {
    const int joint = JointOf(index);
    const BezierControlPointMode mode = m_modes.at(joint);
    // An end of an open chain has a single handle, so there is nothing to line up.
    if (mode == BezierControlPointMode::Free || (!m_loop && (joint == 0 || joint == CurveCount()))) return;

    const int middle = 3 * joint;
    const int before = joint == 0 ? ControlPointCount() - 2 : middle - 1;
    const int after = joint == CurveCount() ? 1 : middle + 1;
    // The opposite handle gives way, so the point just edited stays put: at joint 1, index 4
    // adjusts point 2, while 2 or 3 adjusts point 4.
    Vec3& enforced = m_points[index <= middle ? after : before];
    Vec3 tangent = m_points[middle] - m_points[index <= middle ? before : after];
    if (mode == BezierControlPointMode::Aligned) {
        // Only the direction is taken over. With the kept handle 2 away and the other 5, the other
        // stays 5 away, where mirroring would make it 2.
        tangent = engine::Normalised(tangent) * glm::distance(m_points[middle], enforced);
    }
    enforced = m_points[middle] + tangent;
}

void Spline::AddPointAtIndex(int point) {
    if (point <= 0 || point > CurveCount()) return;
    const int end = 3 * point;
    const Vec3 middle = (m_points[end - 3] + m_points[end]) / 2.0f;
    // The new joint and its handles go between the curve's two old handles: for joint 1 the list
    // becomes old 0 and 1, the three new, then old 2 and 3.
    m_points.insert(m_points.begin() + end - 1, {middle - engine::RIGHT, middle, middle + engine::RIGHT});
    m_modes.push_back(m_modes.back());
    EnforceMode(ControlPointCount() - 4);
    if (m_loop) SetLoop(true);
}

float Spline::ParameterOf(float t) const {
    if (!m_distributedEvaluation) return t;
    for (float curve = 0; const float share : m_segmentDistribution) {
        // With shares of 0.25 and 0.75, a `t` of 0.5 leaves 0.25 for the second curve, a third of
        // its share, so the parameter is (1 + 1/3) / 2, about 0.67. A share of 0 is passed over,
        // as it cannot divide.
        if (share > 0 && t <= share) return (curve + t / share) / static_cast<float>(CurveCount());
        t -= share;
        ++curve;
    }
    // Rounding can leave the shares a little short of 1.
    return 1;
}

Vec3 Spline::Evaluate(Cubic cubic, float parameter) const {
    const float along = engine::Clamp01(parameter) * static_cast<float>(CurveCount());
    // A parameter of 1 would select a curve past the last; the limit gives the last one, with a
    // remainder of 1.
    const int curve = std::min(static_cast<int>(along), CurveCount() - 1);
    const auto point = [&](int i) { return m_points.at(3 * curve + i); };
    return cubic(point(0), point(1), point(2), point(3), along - static_cast<float>(curve));
}

Vec3 Spline::GetPoint(float t) const {
    const Vec3 local = Evaluate(GetPoint, ParameterOf(t));
    return m_isInWorldSpace ? Owner().Global().Apply(local) : local;
}

Vec3 Spline::GetVelocity(float t) const {
    const Vec3 local = Evaluate(GetFirstDerivative, ParameterOf(t));
    // A velocity is scaled and rotated, but not shifted by the object's position.
    return m_isInWorldSpace ? Owner().Rotation() * (Owner().Global().m_scale * local) : local;
}

float Spline::AccuracyToStepSize(float accuracy) {
    // An accuracy of 100 gives steps of 0.01; the limits allow 5 to 1000 steps.
    return accuracy <= 0 ? 0.2f : std::clamp(1 / accuracy, 0.001f, 0.2f);
}

float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float low = std::max(std::min(startNormalizedT, endNormalizedT), 0.0f);
    const float high = std::min(std::max(startNormalizedT, endNormalizedT), 1.0f);
    const float step = AccuracyToStepSize(accuracy);
    float length = 0;
    // Bypasses `ParameterOf`, since the shares that it reads are built from these lengths. The
    // result is in the object's own space.
    Vec3 last = Evaluate(GetPoint, low);
    for (int i = 1; static_cast<float>(i - 1) * step < 1; ++i) {
        const Vec3 next = Evaluate(GetPoint, glm::mix(low, high, std::min(static_cast<float>(i) * step, 1.0f)));
        length += glm::distance(std::exchange(last, next), next);
    }
    return length;
}

void Spline::CalculateDistribution() {
    const auto curves = static_cast<float>(CurveCount());
    const float total = GetLengthApproximately(0, 1);
    m_segmentDistribution.resize(CurveCount());
    for (float curve = 0; float& share : m_segmentDistribution) {
        // A chain of no length gets equal shares, which avoids dividing by 0.
        share = total > 0 ? GetLengthApproximately(curve / curves, (curve + 1) / curves) / total : 1 / curves;
        ++curve;
    }
}

Vec3 Spline::FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    normalizedT = -1;
    Vec3 closest(0);
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; static_cast<float>(i) * step < 1; ++i) {
        const Vec3 point = GetPoint(static_cast<float>(i) * step);
        // Distances are taken in the space that `GetPoint` returns, so `worldPos` must be in it
        // too. Of equal distances the lowest `t` wins.
        if (engine::LengthSquared(point - worldPos) >= best) continue;
        best = engine::LengthSquared(point - worldPos);
        closest = point;
        normalizedT = static_cast<float>(i) * step;
    }
    return closest;
}

} // namespace VXGameplay
