#pragma once

#include "battle/agents/flock_agent_pawn.h"

/// Walks an agent to a point in a given time.
class FlockMoveController : public engine::Component {
public:
    static constexpr float DISTANCE_CLOSE_ENOUGH = 0.2f;

    /// The height of `position` is ignored.
    void MoveTo(engine::Vec3 position, float seconds, engine::Action onArrival);

    engine::Ref<FlockAgentPawn> m_pawn;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::RigidBody> m_rigidBody;
    engine::Vec3 m_targetPosition{0};
    bool m_moving = false;
    float m_speed = 0;
    engine::Action m_finishedMovingCallback;
    bool m_originalInterpolation = true;
};
