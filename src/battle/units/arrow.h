#pragma once

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

class FlockAgentPawn;
class TeamColorPicker;

/// An archer's shot. It arcs towards one part of its target, following it if the shot is to hit, and sticks in the
/// first ragdoll or ground that it touches. Its up axis points to its tail.
class Arrow : public engine::Component {
public:
    // The bounds of the arc's control point.
    static constexpr float ARROW_MIN_HEIGHT = 1;
    static constexpr float ARROW_MAX_HEIGHT = 3;
    /// Where the arc of a miss ends.
    static constexpr float FLOOR_HEIGHT = 0.5f;
    /// Seconds from the end of the arc to the arrow's removal, unless it sticks in the ground.
    static constexpr float DESTROY_TIME = 5;
    /// An arrow this far from the part that it sticks in is removed.
    static constexpr float MAX_ATTACH_DIST = 2;

    static engine::Vec3 Bezier2(engine::Vec3 start, engine::Vec3 heightPoint, engine::Vec3 end, float t);

    void MoveToTarget(FlockAgentPawn& archer, FlockAgentPawn& target, bool willHit);

    float m_arrowSpeed = 28;
    engine::Ref<engine::TrailRenderer> m_trailRenderer;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<TeamColorPicker> m_teamColorPicker;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other);
    engine::Routine Fly(bool willHit);
    engine::Routine Fall(engine::Vec3 velocity);
    engine::Vec3 ControlPoint(engine::Vec3 start, engine::Vec3 end) const;
    /// `turn` is the share of the way that it turns to its new heading.
    void Face(engine::Vec3 heading, float turn);
    void StepTo(engine::Vec3 position);
    void Hurt();
    void Stick();

    engine::Ref<FlockAgentPawn> m_archer;
    engine::Ref<FlockAgentPawn> m_target;
    engine::RoutineHandle m_moveRoutine;
    engine::Vec3 m_lastPos{0};
    engine::Ref<engine::Object> m_attachTransform;
    bool m_hasHurt = false;
};
