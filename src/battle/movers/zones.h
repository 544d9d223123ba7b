#pragma once

#include "engine/scene/object.h"

/// On a trigger of the jump-zone layer; an agent that enters it takes note of its values.
class JumpZone : public engine::Component {
public:
    float RequiredPush() const { return m_requiredPush; }
    float VerticalForce() const { return m_verticalForce; }
    float DurationOfHorizontalMotion() const { return m_durationOfHorizontalMotion; }

    float m_requiredPush = 0.4f;
    float m_verticalForce = 20;
    float m_durationOfHorizontalMotion = 0.6f;
};

/// On a trigger; an agent inside it takes note of its wind.
class FanCollider : public engine::Component {
public:
    engine::Vec3 WindSpeed() const { return m_windSpeed; }

    engine::Vec3 m_windSpeed{0};
};
