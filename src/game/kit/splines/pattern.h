#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "game/kit/splines/spline.h"

namespace VXGameplay {

/// Animates one property of an object over a fixed time, once or repeatedly.
class PatternMovement : public engine::Component {
public:
    using Vec3 = engine::Vec3;
    using DirectionVector = VXGameplay::DirectionVector;
    /// Told by how many seconds the last frame overshot the end.
    using Callback = std::function<void(float)>;

    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };

    void Play(Callback callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Callback callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    /// With `reset` the object goes back to its start.
    void Stop(bool reset);
    void Pause() { m_active = false; }

    /// With none, it moves its own object.
    void SetMovementTarget(engine::Object* trans) { m_MovementTransform = trans; }
    engine::Object& MovementTransform() const { return m_MovementTransform ? *m_MovementTransform : Owner(); }
    void SetLoops(int loops) { m_loops = loops; }
    void SetPositionInitial(Vec3 pos) { m_initial = pos; }
    void SetPositionEnd(Vec3 pos) { m_end = pos; }
    void ApplyOffset(Vec3 offset);
    void GrabRotationInitial() { m_initial = engine::EulerAngles(MovementTransform().Local().m_rotation); }
    void GrabRotationEnd() { m_end = engine::EulerAngles(MovementTransform().Local().m_rotation); }
    void GrabScaleInitial() { m_initial = MovementTransform().Local().m_scale; }
    void GrabScaleEnd() { m_end = MovementTransform().Local().m_scale; }
    void SetEditorValues(engine::Colour colour) { m_directionColour = colour; }
    void SetRotationDirectionVector(DirectionVector up) { m_rotationDirectionVector = up; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }

    float Duration() const { return m_duration; }
    int Loops() const { return m_loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    Vec3 Initial() const { return m_initial; }
    Vec3 GetStart() const { return m_initial; }
    Vec3 End() const { return m_end; }
    Vec3 GetEnd() const { return m_end; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    Vec3 GetSplinePoint(float t) const { return m_spline->GetPoint(t); }
    int GetSplineCount() const { return m_spline->CurveCount(); }
    Vec3 GetSplineDirection(float t) const { return engine::Normalised(m_spline->GetVelocity(t)); }
    engine::Colour GetSplineDirectionColour() const { return m_directionColour; }

    TYPE m_type = TYPE::DELAY;
    /// Euler angles, a scale or a position, all local.
    Vec3 m_initial{0};
    Vec3 m_end{1};
    /// Each repeat runs the other way.
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    /// Runs after the first; below 0 they never end.
    int m_loops = 0;
    engine::Curve<float> m_curve{{0, 0}, {1, 1, engine::Ease::LINEAR}};
    /// The phase, in seconds, at which a run starts and ends.
    float m_initialTime = 0;
    /// Seconds skipped when it starts by itself.
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    engine::Ref<Spline> m_spline;
    /// Its up while it faces along the spline.
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    engine::Colour m_directionColour{0, 1, 0, 1};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Pose(float ratio);
    void SetValue(Vec3 value);

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1;
    engine::Ref<engine::Object> m_MovementTransform;
};

/// Those on the object itself, in order.
std::vector<PatternMovement*> MovementsOf(const engine::Object& object);

/// Plays the movements of its object one after another, for ever. It stays idle while none of them takes time.
class Pattern : public engine::Component {
public:
    void PlayPattern() { PlayNext(); }
    void PlayNext();
    /// The movement in hand.
    void Play();
    void StopPattern();

    float m_speedMultiplier = 1;
    /// Seconds into the sequence at which it starts.
    float m_timeOffset = 0;
    /// At the end it plays them all backwards.
    bool m_pingpong = false;
    bool m_playOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void Advance();

    std::vector<engine::Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
};

} // namespace VXGameplay
