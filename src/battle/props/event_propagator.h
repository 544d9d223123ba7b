#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Relays a call from a clip or a control to whoever the scene has listen.
class EventPropagator : public engine::Component {
public:
    void PropagateEvent() const { m_event.Raise(); }

    engine::Event<> m_event;
};
