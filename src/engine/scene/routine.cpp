/*
 * Drives nested coroutines from one explicit stack. A `co_await` records a wait or pushes an inner
 * routine and then suspends, which returns control to the loop in Resume; that loop goes on until
 * there is a wait, a stop or nothing left. IsDue tells when a recorded wait is over.
 */
#include "engine/scene/routine.h"

#include "engine/scene/running_routine.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Keeps rounding from stretching a wait of a whole number of frames by one more.
constexpr double WAIT_TOLERANCE = 1e-6;

double Now(Wait::For kind) {
    return kind == Wait::For::SCALED_TIME ? Time().m_now : Time().m_real;
}

} // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    m_running->BeginWait(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    // No wait is recorded, so the loop in Resume starts the inner routine at once.
    m_running->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = m_routine.lock()) routine->Stop();
}

void RunningRoutine::Push(Routine routine) {
    // The promise keeps this address, so a RunningRoutine must stay where it is.
    routine.m_handle.promise().m_running = this;
    m_stack.push_back(std::move(routine));
}

void RunningRoutine::BeginWait(Wait wait) {
    m_waiting = true;
    m_waitingFor = wait.m_for;
    m_waitEnd = Now(wait.m_for) + wait.m_seconds - WAIT_TOLERANCE;
    m_waitFrame = Time().m_frame;
}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
    if (m_stopped) return false;
    if (m_waitingFor == Wait::For::END_OF_FRAME) return atEndOfFrame;
    // A wait begun in frame 7 is due in frame 8 at the earliest, even for zero seconds.
    return !atEndOfFrame && Time().m_frame > m_waitFrame && Now(m_waitingFor) >= m_waitEnd;
}

void RunningRoutine::Resume() {
    m_waiting = false;
    m_executing = true;
    while (!m_waiting && !m_stopped && !m_stack.empty()) {
        // The handle is copied because resuming may push onto the stack and move its elements.
        const Routine::Handle top = m_stack.back().m_handle;
        if (top.done()) {
            // Frees the finished routine; the next pass resumes the one that awaited it.
            m_stack.pop_back();
        } else {
            top.resume();
        }
    }
    m_executing = false;
    if (m_stopped || m_stack.empty()) Stop();
}

void RunningRoutine::Stop() {
    m_stopped = true;
    // A coroutine cannot be destroyed while it runs; `Resume` comes back here once it has suspended.
    if (!m_executing) Unwind();
}

void RunningRoutine::Unwind() {
    // Emptied from the top, so that an inner routine goes before the one awaiting it.
    auto stack = std::exchange(m_stack, {});
    while (!stack.empty()) stack.pop_back();
}

} // namespace engine
