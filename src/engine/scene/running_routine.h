#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// A started routine, with the routines that it is awaiting stacked on top of it.
class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine) { Push(std::move(routine)); }
    ~RunningRoutine() { Unwind(); }

    /// Runs up to the next wait or to the end.
    void Resume();
    void Stop();
    bool IsRunning() const { return !m_stopped; }
    /// Whether its wait is over, asked either after the frame steps or at the end of the frame.
    bool IsDue(bool atEndOfFrame) const;

    void Push(Routine routine);
    void BeginWait(Wait wait);

private:
    void Unwind();

    std::vector<Routine> m_stack;
    Wait::For m_waitingFor = Wait::For::REAL_TIME;
    double m_waitEnd = 0;
    int64_t m_waitFrame = 0;
    bool m_waiting = false;
    bool m_executing = false;
    bool m_stopped = false;
};

} // namespace engine
