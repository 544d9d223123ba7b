/*
 * Runs timed animations of one property and chains them into a sequence. `PatternMovement`
 * advances a timer each frame, turns it into a pose, and after its last run calls back with the
 * overshoot. `Pattern` starts one movement at a time and uses that callback to step to the next,
 * passing the overshoot on as an offset so that no time is lost between them.
 */
#include "game/kit/splines/pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/event.h"
#include "engine/scene/time.h"

namespace VXGameplay {

std::vector<PatternMovement*> MovementsOf(const engine::Object& object) {
    auto movements = object.GetAllInChildren<PatternMovement>();
    // The search also returns movements on child objects, which are not part of this object's
    // sequence.
    std::erase_if(movements, [&](const PatternMovement* movement) { return &movement->Owner() != &object; });
    return movements;
}

void PatternMovement::OnCreate() {
    if (!Owner().Get<Pattern>()) return;
    // The pattern alone drives it, one run a turn.
    m_playAtStart = m_pingpong = false;
    // The callback comes only after the last loop, so a movement left with endless loops would
    // never hand over.
    m_loops = 0;
    m_timeOffset = 0;
}

void PatternMovement::OnStart() {
    if (m_playAtStart) Play({}, m_timeOffset);
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Stop(false);
    m_active = true;
    m_callback = std::move(callback);
    m_timer += timeOffset;
    m_speedMultiplier = speedMultiplier;
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    Play(std::move(callback), timeOffset, speedMultiplier);
    // Set after `Play`, which resets the direction through `Stop`.
    m_internalReversed = !m_reversed;
}

void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset) return;
    SetValue(m_type == TYPE::SPLINE ? GetSplinePoint(0) : m_initial);
    if (m_type == TYPE::SPLINE) MovementTransform().SetLocalRotation(engine::NO_ROTATION);
}

void PatternMovement::ApplyOffset(Vec3 offset) {
    m_initial += offset;
    m_end += offset;
}

void PatternMovement::OnFrame() {
    if (!m_active) return;
    const float end = m_duration + m_initialTime;
    if (m_timer < end) {
        m_timer += engine::Time().m_delta * m_speedMultiplier;
        // With a duration of 2 and an initial time of 0.5 the timer runs from 0.5 to 2.5. Past 2
        // the phase wraps, so 2.3 poses as 0.3.
        const float phase = m_timer > m_duration && m_initialTime > 0 ? m_timer - m_duration : m_timer;
        Pose(m_duration > 0 ? std::min(phase / m_duration, 1.0f) : 1);
    }
    if (m_timer < end) return;

    if (m_currentLoops == 0) {
        // Cleared before the callback, which may play this same movement again, as in a pattern of
        // one.
        m_active = false;
        return engine::CallOnce(m_callback, m_timer - end);
    }
    if (m_currentLoops > 0) --m_currentLoops;
    // Subtracting keeps the overshoot: with a duration of 2, a timer of 2.1 goes on from 0.1.
    m_timer -= m_duration;
    if (m_pingpong) m_internalReversed = !m_internalReversed;
}

void PatternMovement::Pose(float ratio) {
    if (m_type != TYPE::SPLINE) {
        // Reversing swaps the ends but still reads the curve forwards, whereas a spline reads the
        // curve itself from its end. The clamp cuts off what a curve gives outside 0 to 1.
        const float blend = engine::Clamp01(engine::Evaluate(m_curve, ratio));
        return SetValue(m_internalReversed ? glm::mix(m_end, m_initial, blend) : glm::mix(m_initial, m_end, blend));
    }
    const float along = engine::Evaluate(m_curve, m_internalReversed ? 1 - ratio : ratio);
    SetValue(GetSplinePoint(along));
    if (!m_orientateToSplineDirection) return;
    engine::Object& object = MovementTransform();
    object.SetRotation(engine::LookRotation(GetSplineDirection(along), AxisOf(object, m_rotationDirectionVector)));
}

void PatternMovement::SetValue(Vec3 value) {
    switch (m_type) {
        case TYPE::DELAY: return;
        case TYPE::ROTATION: return MovementTransform().SetLocalRotation(engine::Euler(value));
        case TYPE::SCALE: return MovementTransform().SetLocalScale(value);
        case TYPE::POSITION:
        case TYPE::SPLINE: return MovementTransform().SetLocalPosition(value);
    }
}

void Pattern::OnCreate() {
    const auto movements = MovementsOf(Owner());
    m_movements.assign(movements.begin(), movements.end());
}

void Pattern::OnStart() {
    if (m_playOnStart) PlayNext();
}

void Pattern::Advance() {
    const int last = static_cast<int>(m_movements.size()) - 1;
    m_current += m_backWards ? -1 : 1;
    if (m_current > last) {
        // Three movements in ping-pong run 0 1 2 2 1 0 0 1: the one at each turn plays twice, once
        // each way.
        m_backWards = m_pingpong;
        m_current = m_pingpong ? last : 0;
    } else if (m_current < 0) {
        m_backWards = false;
        m_current = 0;
    }
}

void Pattern::PlayNext() {
    Advance();
    Play();
}

void Pattern::Play() {
    float cycle = 0;
    for (const auto& movement : m_movements) cycle += std::max(movement->Duration(), 0.0f) * (m_pingpong ? 2.0f : 1.0f);
    // With no duration above 0 the loop below would never find a movement to stop at.
    if (cycle <= 0 || m_current < 0) return;

    // Whole cycles are skipped at once, and then whole movements. An offset below 0 is made up within the
    // movement in hand, so it is left whole.
    if (m_timeOffset > 0) m_timeOffset = std::fmod(m_timeOffset, cycle);
    // Take movements of 2 and 3 seconds and an offset of 3: the first uses up 2, and the second
    // starts 1 second in. A movement without duration is passed over and not played.
    while (true) {
        const float duration = std::max(m_movements[m_current]->Duration(), 0.0f);
        if (m_timeOffset >= 0 && m_timeOffset < duration) break;
        if (m_timeOffset < 0 && duration > 0) {
            m_timeOffset += duration;
            --m_current;
        } else {
            m_timeOffset -= duration;
        }
        Advance();
    }

    const auto next = engine::WhileAlive(*this, [this](float overshoot) {
        m_timeOffset = overshoot;
        PlayNext();
    });
    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    (*m_movements[m_current].*play)(next, m_timeOffset, m_speedMultiplier);
}

void Pattern::StopPattern() {
    // The index stays, so `Play` repeats this movement and `PlayNext` goes on after it.
    if (m_current >= 0 && m_current < std::ssize(m_movements)) m_movements[m_current]->Stop(false);
}

} // namespace VXGameplay
