/*
 * Turns the pointer's raw state into a position, a drag direction or a swipe. Everything goes
 * through PointerPosition, so up is positive throughout. InfinityControls reads the drag each
 * frame and applies it in the physics step, while SwipeDetector decides only on release.
 */
#include "game/kit/behaviours/pointer_input.h"

#include <cmath>

#include "engine/scene/world.h"

using engine::Vec2;
using engine::Vec3;

namespace {

const engine::Pointer& Pointer() {
    return engine::World::Get().m_pointer;
}

Vec2 ScreenSize() {
    return engine::World::Get().m_screen.m_size;
}

/// Pixels from the bottom left.
Vec2 PointerPosition() {
    return {Pointer().m_position.x, ScreenSize().y - Pointer().m_position.y};
}

} // namespace

Vec2 InputExtension::unescaledMousePosition() {
    // Dividing both axes by the width keeps their proportions: on a 1080 × 1920 screen the top
    // edge is at about 1.78.
    return PointerPosition() / ScreenSize().x;
}

void InfinityControls::OnCreate() {
    m_body = Owner().Get<engine::RigidBody>();
}

void InfinityControls::OnFrame() {
    const Vec2 position = PointerPosition() / ScreenSize();
    if (Pointer().m_pressed) m_initialMousePress = position;
    const Vec2 drag = Pointer().m_held ? position - m_initialMousePress : Vec2(0);
    // Only the direction survives, so a longer drag doesn't push harder.
    m_directionVec = engine::Normalised({drag.x, 0, drag.y});
}

void InfinityControls::MoveInDirection(Vec3 dir) {
    // A zero direction gives nothing to push along or look at.
    if (dir == Vec3(0)) return;
    dir *= static_cast<float>(m_direction);
    m_body->AddForce(dir * m_speed * engine::Time().m_physicsStep);
    if (!m_setLookAt) return;
    Owner().SetRotation(glm::slerp(Owner().Rotation(), engine::LookRotation(engine::Flat(dir)), m_rotationLerp));
}

void SwipeDetector::OnFrame() {
    if (Pointer().m_pressed) {
        m_startPos = PointerPosition();
        m_mouseDownTime = engine::Time().m_now;
    }
    if (!Pointer().m_released) return;

    const Vec2 delta = PointerPosition() - m_startPos;
    const float distance = glm::length(delta);
    // A swipe that took 0.2 seconds must be longer than 300 pixels at the default speed, not just
    // 60.
    if (distance <= m_minDist || distance <= m_minSpeed * (engine::Time().m_now - m_mouseDownTime)) return;
    const auto isAlong = [&](float along, float across) {
        return std::atan2(std::abs(across), std::abs(along)) < glm::radians(m_maxAngleDiff);
    };
    if (isAlong(delta.x, delta.y)) {
        (delta.x < 0 ? m_onSwipeLeft : m_onSwipeRight).Raise();
    } else if (isAlong(delta.y, delta.x)) {
        (delta.y > 0 ? m_onSwipeUp : m_onSwipeDown).Raise();
    }
}
