#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

/// A piece of behaviour or data on an `Object`, which owns it. Override the hooks that it needs; a class whose
/// subclasses extend a hook makes its own override protected.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *m_owner; }

    /// A disabled component takes no steps, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// Enabled, on an object that is active along with all of its parents.
    bool IsRunning() const { return m_running; }

    /// Ends this component now and leaves its object. Its memory lasts to the end of the frame.
    void DestroyNow();

    /// Runs the routine at once, up to its first wait. It ends when the object is deactivated or the component
    /// destroyed; on an inactive object it does not start.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

private:
    friend class Object;
    friend class World;
    friend class Schedule;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step of any kind.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Once, if `OnCreate` has run. Handles to the component and its object still work here.
    virtual void OnDestroy() {}

    // The steps of a frame, in order. A component that does not override one leaves that step's list.
    enum Step : uint8_t { PHYSICS, FRAME, ANIMATE, LATE, STEP_COUNT };
    /// Before each physics step.
    virtual void OnPhysicsStep() { Skip(PHYSICS); }
    virtual void OnFrame() { Skip(FRAME); }
    /// For animators and timelines: after frame steps and routines.
    virtual void OnAnimate() { Skip(ANIMATE); }
    virtual void OnLateFrame() { Skip(LATE); }

    // App life, for components on active objects.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    void Skip(Step step) { m_skippedSteps |= 1 << step; }
    /// Runs the hooks that take the component to the state which its flags and its object now call for.
    void Refresh();
    void Finish();

    Object* m_owner = nullptr;
    std::vector<RoutineHandle> m_routines;
    uint8_t m_skippedSteps = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_queuedToStart = false;
    bool m_finished = false;
};

} // namespace engine
