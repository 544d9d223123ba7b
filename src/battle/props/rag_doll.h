/*
 * Gathers the bodies once, at the start, so one added below the object later feels no wind; bodies
 * that have gone since are skipped.
 */
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

/// Lets the wind push every body on and below its object.
class RagDoll : public engine::Component {
public:
    static constexpr float WIND_GAIN = 30;

    void ApplyWindForce(engine::Vec3 wind) const {
        if (wind == engine::Vec3(0)) return;
        for (const auto& body : m_rigidBodies) {
            // A wind of 2 becomes a force of 60.
            if (body) body->AddForce(wind * WIND_GAIN);
        }
    }

private:
    void OnStart() override {
        const auto bodies = Owner().GetAllInChildren<engine::RigidBody>();
        m_rigidBodies.assign(bodies.begin(), bodies.end());
    }

    std::vector<engine::Ref<engine::RigidBody>> m_rigidBodies;
};
