#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The execution orders that script-control clips carry.
namespace TimelineEvent {
enum : int { RUN_TO_CASTLE = 0, KING_JUMPS = 1, REMOVE_LAST_STAGE = 3, SPAWN_FRIENDLIES = 4 };
}

/// Relays the execution orders of the script-control track that is bound to it.
class TimelineEventHandler : public engine::Component {
public:
    using TimelineDelegate = engine::Event<int>::Handler;

    static inline engine::Event<int> EventCalledFromTimeline;

    void CallEventFromTimeline(int executionOrder) { EventCalledFromTimeline.Raise(executionOrder); }
};
