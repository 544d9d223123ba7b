#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace VXGameplay {

/// Raises its event whenever the collider of its object begins a touch that involves a trigger.
class ExecuteOnTrigger : public engine::Component {
public:
    engine::Event<> m_events;

private:
    void OnCreate() override {
        Owner().Get<engine::Collider>()->m_triggerEntered.Subscribe(*this,
                                                                    [this](engine::Collider&) { m_events.Raise(); });
    }
};

/// Marks an object whose box collider is meant to match its mesh.
class MatchBoxCollider : public engine::Component {};

} // namespace VXGameplay
