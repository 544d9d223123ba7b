/*
 * Flies an arrow along a curve from its archer to a target and settles what it touches.
 * MoveToTarget stores both pawns and starts Fly, which steps along the curve each frame and hands
 * over to Fall at its end. Trigger events arrive alongside that routine: they deal the damage, and
 * either fix the arrow to a body or stop the routine on the ground. Both sides meet in
 * m_attachTransform, which ends the steps of Fall, and in the collider, which is switched off once
 * the arrow sticks.
 */
#include "battle/units/arrow.h"

#include "battle/agents/flock_agent_pawn.h"
#include "battle/feedback/team_color_picker.h"
#include "battle/gameplay_events.h"
#include "battle/layers.h"
#include "core/facade/vexlin.h"
#include "engine/physics/physics.h"
#include "platform/platform.h"

using namespace engine;

// At t = 0.5 the weights are 1/4, 1/2 and 1/4, so the curve passes below its control point: from
// height 1 through 3 to 1 it peaks at 2.
Vec3 Arrow::Bezier2(Vec3 start, Vec3 heightPoint, Vec3 end, float t) {
    return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * heightPoint + t * t * end;
}

void Arrow::OnCreate() {
    for (auto* event : {&GameplayEvents::BattleStart, &GameplayEvents::PipReset, &GameplayEvents::TransitionComplete}) {
        event->Subscribe(*this, [this] { Owner().Destroy(); });
    }
    m_collider->m_triggerEntered.Subscribe(*this, &Arrow::OnTriggerEnter);
}

void Arrow::MoveToTarget(FlockAgentPawn& archer, FlockAgentPawn& target, bool willHit) {
    m_teamColorPicker->ColorObject(archer.Team());
    m_archer = archer;
    m_target = target;
    m_moveRoutine = Run(Fly(willHit));
}

// Halfway along the ground and raised by half the range, so that an arc is the same wherever its stage lies.
Vec3 Arrow::ControlPoint(Vec3 start, Vec3 end) const {
    // A range of 4 raises the point by 2; ranges under 2 still give 1, and those over 6 give 3.
    const float range = glm::distance(m_archer->Owner().Position(), m_target->Owner().Position());
    return Flat(start + end) / 2.0f + UP * glm::clamp(range / 2, ARROW_MIN_HEIGHT, ARROW_MAX_HEIGHT);
}

Routine Arrow::Fly(bool willHit) {
    const int muscles = static_cast<int>(m_target->GetPawnRagdoll().m_muscles.size());
    const Ref<Object> muscle = m_target->GetMuscleTransform(platform::Rng().Range(0, muscles));
    const Vec3 start = m_lastPos = Owner().Position();
    Vec3 end = Flat(muscle->Position()) + UP * FLOOR_HEIGHT;
    Vec3 control = ControlPoint(start, end);
    // Fixed at launch: 14 m at a speed of 28 takes half a second, however the target moves
    // meanwhile.
    const float flightTime = glm::distance(start, m_target->Owner().Position()) / m_arrowSpeed;
    Face(control - start, 1);

    for (float elapsed = 0; elapsed < flightTime;) {
        elapsed += Time().m_delta;
        if (willHit && m_archer && m_target) {
            end = muscle->Position();
            control = ControlPoint(start, end);
            // Once the target dies the curve keeps its last end and is no longer corrected.
            willHit = !m_target->IsDead();
        }
        StepTo(Bezier2(start, control, end, std::min(elapsed / flightTime, 1.0f)));
        co_await NextFrame();
    }
    // The curve ends in the direction from control point to end, so the fall carries on without a
    // kink.
    co_await Fall(Normalised(end - control) * m_arrowSpeed);
    Owner().Destroy();
}

/// The arc ends above the ground, where an arrow that has touched nothing must not be left hanging.
Routine Arrow::Fall(Vec3 velocity) {
    // The time runs on for an arrow stuck in a body, which Fly then removes.
    for (float elapsed = 0; elapsed < DESTROY_TIME; elapsed += Time().m_delta) {
        velocity.y -= Physics::GRAVITY * Time().m_delta;
        if (!m_attachTransform) StepTo(m_lastPos + velocity * Time().m_delta);
        co_await NextFrame();
    }
}

void Arrow::Face(Vec3 heading, float turn) {
    // A step of no length has no direction to turn to.
    if (Normalised(heading) == Vec3(0)) return;
    Owner().SetRotation(glm::slerp(Owner().Rotation(), LookRotation(heading) * Euler(-90, 0, 0), Clamp01(turn)));
}

void Arrow::StepTo(Vec3 position) {
    // However long the frame, it goes no deeper into the ground than its head.
    position.y = std::max(position.y, 0.0f);
    Owner().SetPosition(position);
    Face(position - std::exchange(m_lastPos, position), m_arrowSpeed * Time().m_delta);
}

void Arrow::OnTriggerEnter(Collider& other) {
    if (!m_collider->IsEnabled()) return;
    Object& touched = other.Owner();
    if (m_target && &touched == &m_target->Owner()) {
        // The arrow does not stick in the capsule but flies on to a part of the body inside it.
        Hurt();
        Owner().SetLayer(Layer::DEFAULT);
    } else if (touched.Layer() == Layer::RAGDOLL) {
        // The archer's own body neither stops the arrow nor uses up its hit.
        if (m_archer && touched.IsWithin(*m_archer->RagdollHips())) return;
        // The head and the arms stand out of the capsule that carries the target.
        if (m_target && touched.IsWithin(*m_target->RagdollHips())) Hurt();
        Owner().SetParent(&touched);
        m_attachTransform = touched;
        Stick();
    } else if (touched.Layer() == Layer::FLOOR) {
        // Ends the countdown to removal as well, so the arrow stays in the ground until one of the
        // events in OnCreate.
        m_moveRoutine.Stop();
        Stick();
    }
}

// The capsule and a body part can both report the same shot; the flag lets it count once. Callers
// make sure that m_target is set.
void Arrow::Hurt() {
    if (!std::exchange(m_hasHurt, true) && m_archer && !m_target->IsDead()) m_archer->DoDamage(*m_target, -1);
}

void Arrow::Stick() {
    m_trailRenderer->SetEnabled(false);
    m_collider->SetEnabled(false);
    Vexlin::PlayOneShotSFX(VXAudio::RandomClip(Vexlin::Sounds().ArrowImpact));
}

void Arrow::OnFrame() {
    if (m_attachTransform && glm::distance(Owner().Position(), m_attachTransform->Position()) > MAX_ATTACH_DIST) {
        Owner().Destroy();
    }
}
