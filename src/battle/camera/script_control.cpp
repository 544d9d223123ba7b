/*
 * Turns moments of a timeline into game events: a track holds clips, each clip makes a behaviour,
 * and the behaviour acts in its first frame with a handler bound.
 */
#include "battle/camera/script_control.h"

#include "battle/camera/timeline_event_handler.h"
#include "battle/castle/castle.h"
#include "battle/gameplay_events.h"
#include "game/levels/level_manager.h"

namespace {

constexpr float CLIP_SECONDS = 0.1f;

} // namespace

void ScriptControlBehaviour::OnFrame(float, engine::Component* bound) {
    auto* handler = dynamic_cast<TimelineEventHandler*>(bound);
    if (m_eventCalled || !handler) return;
    // The run to the castle has its own event because it must carry a destination; other orders
    // are relayed as bare numbers.
    if (m_executionOrder != TimelineEvent::RUN_TO_CASTLE) {
        handler->CallEventFromTimeline(m_executionOrder);
    } else if (const Castle* castle = LevelManager::Instance()->GetActiveCastle()) {
        GameplayEvents::SendRunToCastle(castle->CenterOfCastleTransform().Position());
    }
    // Also set when there was no castle to run to, so that order is not tried again until the
    // clip's next play.
    m_eventCalled = true;
}

ScriptControlledClip::ScriptControlledClip(float start, int executionOrder) : TimelineClip(start, CLIP_SECONDS) {
    m_template.m_executionOrder = executionOrder;
}

std::unique_ptr<engine::ClipBehaviour> ScriptControlledClip::CreateBehaviour() const {
    // Each behaviour is a copy of the template, with its own flag for having acted.
    return std::make_unique<ScriptControlBehaviour>(m_template);
}

engine::TimelineTrack ScriptControlTrack(TimelineEventHandler* handler,
                                         const std::vector<ScriptControlledClip>& clips) {
    engine::TimelineTrack track{handler};
    for (const auto& clip : clips) track.m_clips.push_back(std::make_shared<ScriptControlledClip>(clip));
    return track;
}
