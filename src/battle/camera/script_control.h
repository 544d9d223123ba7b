#pragma once

#include "engine/camera/timeline.h"

class TimelineEventHandler;

/// Makes the game act on an execution order, once each time that its clip plays.
class ScriptControlBehaviour : public engine::ClipBehaviour {
public:
    void OnPlay() override { m_eventCalled = false; }
    void OnFrame(float seconds, engine::Component* bound) override;

    bool m_eventCalled = false;
    int m_executionOrder = 0;
};

/// A moment of a timeline; it cannot blend, loop or change speed.
class ScriptControlledClip : public engine::TimelineClip {
public:
    ScriptControlledClip(float start, int executionOrder);

    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() const override;

    ScriptControlBehaviour m_template;
};

/// A track of script-controlled clips; with no handler they do nothing.
engine::TimelineTrack ScriptControlTrack(TimelineEventHandler* handler, const std::vector<ScriptControlledClip>& clips);
