/*
 * Turns objects a little each frame, scaled by the frame's length.
 */
#include "game/kit/behaviours/turning.h"

#include "engine/scene/world.h"

void Rotate::OnStart() {
    // The angles are kept from here on rather than read back each frame, since one rotation can
    // have several sets of Euler angles.
    m_eulerAngles = engine::EulerAngles(Owner().Rotation());
}

void Rotate::OnFrame() {
    float& angle = m_eulerAngles[m_rotationAxis];
    angle = std::fmod(angle + m_speed * engine::Time().m_delta, 360.0f);
    Owner().SetRotation(engine::Euler(m_eulerAngles));
}

void SunControl::OnFrame() {
    constexpr float DEGREES_A_SECOND = 5;
    const auto& held = engine::World::Get().m_functionKeys;
    if (held[1]) Owner().SetRotation(engine::NO_ROTATION);
    // Opposite keys held together cancel out.
    const engine::Vec3 turn(held[2] - held[3], held[4] - held[5], held[6] - held[7]);
    Owner().SetRotation(Owner().Rotation() * engine::Euler(turn * DEGREES_A_SECOND * engine::Time().m_delta));
}
