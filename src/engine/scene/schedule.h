#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Who is due what in a frame: the components waiting to start, those that take each step, and the routines.
class Schedule {
public:
    void QueueStart(Component& component) { m_waitingToStart.emplace_back(component); }
    /// Runs the start step of everything new, including what those steps make, and enrols it for the steps.
    void StartNewComponents();

    void StepPhysics() { RunStep(Component::PHYSICS, &Component::OnPhysicsStep); }
    void StepFrame() { RunStep(Component::FRAME, &Component::OnFrame); }
    void StepAnimation() { RunStep(Component::ANIMATE, &Component::OnAnimate); }
    void StepLate() { RunStep(Component::LATE, &Component::OnLateFrame); }

    void Add(std::shared_ptr<RunningRoutine> routine) { m_routines.push_back(std::move(routine)); }
    void ResumeRoutines(bool atEndOfFrame);

private:
    void RunStep(Component::Step step, void (Component::*hook)());

    std::vector<Ref<Component>> m_waitingToStart;
    std::array<std::vector<Ref<Component>>, Component::STEP_COUNT> m_steps;
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
};

} // namespace engine
