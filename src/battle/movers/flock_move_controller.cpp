/*
 * Turns a destination and a time into a speed, then steers the pawn each frame until it is close
 * enough, stops it and calls back. A new order replaces the one under way.
 */
#include "battle/movers/flock_move_controller.h"

#include <algorithm>

#include "engine/scene/time.h"

using engine::Vec3;

void FlockMoveController::OnCreate() {
    m_rigidBody = Owner().Get<engine::RigidBody>();
    m_originalInterpolation = m_rigidBody->m_interpolate;
}

void FlockMoveController::MoveTo(Vec3 position, float seconds, engine::Action onArrival) {
    m_targetPosition = position;
    m_moving = true;
    // At least one physics step, so that a time of zero does not divide by zero.
    const Vec3 velocity = engine::Flat(position - Owner().Position()) / std::max(seconds, engine::Time().m_physicsStep);
    m_speed = glm::length(velocity);
    m_pawn->SetTargetVelocity(velocity);
    m_finishedMovingCallback = std::move(onArrival);
    m_rigidBody->m_interpolate = true;
}

void FlockMoveController::OnFrame() {
    if (!m_moving) return;
    const Vec3 left = engine::Flat(m_targetPosition - Owner().Position());
    const float distance = glm::length(left);
    if (distance >= DISTANCE_CLOSE_ENOUGH) {
        // Capped so that one frame does not overshoot: with 0.3 left and a frame of 0.1, the speed
        // is at most 3.
        return m_pawn->SetTargetVelocity(left / distance * std::min(m_speed, distance / engine::Time().m_delta));
    }
    m_moving = false;
    m_pawn->SetTargetVelocity(Vec3(0));
    m_rigidBody->m_interpolate = m_originalInterpolation;
    // Comes last, so that a callback which orders another move does not have it undone by the
    // resets above.
    engine::CallOnce(m_finishedMovingCallback);
}
