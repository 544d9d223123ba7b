#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace VXGameplay {

/// One of an object's own axes.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };
engine::Vec3 AxisOf(const engine::Object& object, DirectionVector direction);

/// A chain of cubic Bezier curves. Points 0, 3, 6 ... are joints, and the two between each pair are handles.
/// It needs at least one curve.
class Spline : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    /// How the two handles of a joint stay in line.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };

    /// Makes it one straight curve.
    void Reset();
    void InitSpline();

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    std::vector<Vec3>& Points() { return m_points; }
    void SetPoints(std::vector<Vec3> points);
    bool Loop() const { return m_loop; }
    /// Looping closes the chain.
    void SetLoop(bool loop);

    /// Always in the object's own space.
    Vec3 GetControlPoint(int index) const { return m_points.at(index); }
    /// A joint drags its handles along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void EnforceMode(int index);
    /// Splits the curve that ends at joint number `point`.
    void AddPointAtIndex(int point);

    /// `t` runs from 0 to 1 over the whole chain.
    Vec3 GetPoint(float t) const;
    /// The derivative of the curve at `GetPoint(t)`, in the same axes.
    Vec3 GetVelocity(float t) const;
    /// The nearest of the points sampled, and its `t`.
    Vec3 FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy = 100) const;
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy = 100) const;
    /// Measures the curves for `m_distributedEvaluation`; call it again after moving points.
    void CalculateDistribution();
    static float AccuracyToStepSize(float accuracy);

    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);

    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    engine::Colour GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }

    /// In the object's own space.
    std::vector<Vec3> m_points;
    /// One a joint.
    std::vector<BezierControlPointMode> m_modes;
    /// Reads `t` as a share of the length.
    bool m_distributedEvaluation = false;
    /// Takes and gives world positions.
    bool m_isInWorldSpace = false;
    // For a tool that displays it.
    bool m_showDirection = false;
    engine::Colour m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;

private:
    using Cubic = Vec3 (*)(Vec3, Vec3, Vec3, Vec3, float);

    void OnCreate() override;
    static int JointOf(int index) { return (index + 1) / 3; }
    void GiveEachJointAMode() { m_modes.resize(CurveCount() + 1, BezierControlPointMode::Free); }
    void MovePoint(int index, Vec3 local);
    /// The curve parameter that `t` stands for.
    float ParameterOf(float t) const;
    Vec3 Evaluate(Cubic cubic, float parameter) const;

    bool m_loop = false;
    /// Each curve's share of the length.
    std::vector<float> m_segmentDistribution;
};

} // namespace VXGameplay
