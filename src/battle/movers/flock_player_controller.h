#pragma once

#include "battle/agents/flock_agent_pawn.h"
#include "engine/render/camera.h"

/// Lets the player steer one agent by dragging, with time slowed for as long as the press lasts.
class FlockPlayerController : public engine::Component {
public:
    // In pixels: a drag does nothing within the first, and has its full strength from the second.
    static constexpr float DEAD_ZONE_RADIUS = 60;
    static constexpr float MAX_RADIUS = 150;

    /// At most 1 long; dragging up leads away from the camera.
    engine::Vec3 GetVelocityFromVirtualJoypad();
    void DoSlowMotionIfPressing() const;

    engine::Ref<FlockAgentPawn> m_pawn;
    float m_speed = 0;

private:
    void OnStart() override { m_camera = engine::Camera::Main(); }
    void OnFrame() override;

    engine::Ref<engine::Camera> m_camera;
    engine::Vec2 m_downPos{0};
    bool m_pressing = false;
};
