/*
 * Reads the pointer as a joystick centred on the point of the press, and turns the drag into a
 * velocity for the pawn. The velocity must be read before the time scale is set, because reading
 * it also updates the held state.
 */
#include "battle/movers/flock_player_controller.h"

#include "battle/utils.h"
#include "engine/scene/world.h"

using engine::Vec3;

namespace {

constexpr float PRESSED_TIME_SCALE = 0.2f;

} // namespace

Vec3 FlockPlayerController::GetVelocityFromVirtualJoypad() {
    const engine::Pointer& pointer = engine::World::Get().m_pointer;
    if (pointer.m_pressed) m_downPos = pointer.m_position;
    m_pressing = (m_pressing || pointer.m_pressed) && !pointer.m_released;
    if (!m_pressing) return Vec3(0);

    // Pixels count downwards.
    const Vec3 drag(pointer.m_position.x - m_downPos.x, 0, m_downPos.y - pointer.m_position.y);
    const float strength = Utils::KeyInterpolate(glm::length(drag), DEAD_ZONE_RADIUS, MAX_RADIUS, 0, 1);
    // Only the yaw is used, so a camera that looks down does not tilt the movement. Without a
    // camera, the drag follows the world's axes.
    const float yaw = m_camera ? engine::EulerAngles(m_camera->Owner().Rotation()).y : 0;
    return engine::Euler(0, yaw, 0) * engine::Normalised(drag) * strength;
}

void FlockPlayerController::DoSlowMotionIfPressing() const {
    engine::Time().m_scale = m_pressing ? PRESSED_TIME_SCALE : 1;
}

void FlockPlayerController::OnFrame() {
    m_pawn->SetTargetVelocity(GetVelocityFromVirtualJoypad() * m_speed);
    DoSlowMotionIfPressing();
}
