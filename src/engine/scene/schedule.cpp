#include "engine/scene/schedule.h"

#include "engine/scene/running_routine.h"

namespace engine {

void Schedule::StartNewComponents() {
    while (!m_waitingToStart.empty()) {
        for (const auto& component : std::exchange(m_waitingToStart, {})) {
            if (!component) continue;
            // One that was switched off meanwhile queues again when it is next enabled.
            component->m_queuedToStart = component->m_running;
            if (!component->m_running) continue;
            for (auto& step : m_steps) step.push_back(component);
            component->OnStart();
        }
    }
}

void Schedule::RunStep(Component::Step step, void (Component::*hook)()) {
    auto& components = m_steps[step];
    for (const auto& entry : components) {
        if (Component* component = entry.Get(); component && component->m_running) (component->*hook)();
    }
    std::erase_if(components, [&](const auto& entry) { return !entry || (entry->m_skippedSteps & (1 << step)); });
}

void Schedule::ResumeRoutines(bool atEndOfFrame) {
    // By index, as a routine may start others; those wait for the next pass.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        if (m_routines[i]->IsDue(atEndOfFrame)) m_routines[i]->Resume();
    }
    std::erase_if(m_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

} // namespace engine
