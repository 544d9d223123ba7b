/*
 * Brings a component's hooks into line with its own flags and its object's active state. Refresh
 * handles creation, enabling and disabling; Finish ends the component for good by setting
 * `m_finished`, after which Refresh does nothing. A started routine is held by the world's
 * schedule as well as listed here, so that the component can stop it.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/running_routine.h"
#include "engine/scene/schedule.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag is kept; the Refresh that creates the component reads it.
    if (m_created) Refresh();
}

// Each hook may switch the component or its object off or destroy it, so the state is read again after it.
void Component::Refresh() {
    if (m_finished) return;
    if (!m_created && m_owner->m_active) {
        m_created = true;
        OnCreate();
    }
    const bool running = m_enabled && m_owner->m_active && !m_finished;
    if (!m_owner->m_active) StopAllRoutines();
    if (running == m_running) return;
    m_running = running;
    if (!running) return OnDisable();
    // The flag is never cleared here, so enabling the component again does not queue a second
    // start.
    if (!std::exchange(m_queuedToStart, true)) World::Get().m_schedule->QueueStart(*this);
    OnEnable();
}

void Component::Finish() {
    if (std::exchange(m_finished, true)) return;
    StopAllRoutines();
    if (std::exchange(m_running, false)) OnDisable();
    if (m_created) OnDestroy();
}

void Component::DestroyNow() {
    if (m_finished) return;
    Finish();
    Expire();
    auto& siblings = m_owner->m_components;
    // Looked up only after Finish, since a hook may have changed the list.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    World::Get().m_endedComponents.push_back(std::move(*self));
    siblings.erase(self);
}

RoutineHandle Component::Run(Routine routine) {
    if (m_finished || !m_owner->m_active) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it first runs, so that a routine which calls StopAllRoutines in its opening
    // stretch is stopped too.
    m_routines.emplace_back(running);
    World::Get().m_schedule->Add(running);
    running->Resume();
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(m_routines, {})) routine.Stop();
}

} // namespace engine
