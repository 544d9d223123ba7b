/*
 * Counts threads under one mutex and blocks workers on one condition variable, which also wakes a
 * test that waits for a worker to arrive.
 */
#include "support/thread_gate.h"

#include <chrono>

void ThreadGate::Pass(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    const bool here = std::this_thread::get_id() == m_here;
    ++(here ? m_passedHere : m_passedByWorkers);
    if (here || !m_holding) return;
    ++m_waiting;
    m_changed.notify_all();
    // Ends on `LetGo` or on a stop request, whichever comes first; the stop token wakes the thread
    // without a notify.
    m_changed.wait(lock, stop, [&] { return !m_holding; });
    m_stopped = m_stopped || stop.stop_requested();
    --m_waiting;
}

void ThreadGate::Hold() {
    const std::scoped_lock lock(m_mutex);
    m_holding = true;
}

void ThreadGate::LetGo() {
    {
        const std::scoped_lock lock(m_mutex);
        m_holding = false;
    }
    m_changed.notify_all();
}

bool ThreadGate::WaitForAWorker(double seconds) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return m_waiting > 0; });
}

int ThreadGate::PassedHere() const {
    const std::scoped_lock lock(m_mutex);
    return m_passedHere;
}

int ThreadGate::PassedByWorkers() const {
    const std::scoped_lock lock(m_mutex);
    return m_passedByWorkers;
}

bool ThreadGate::WasStopped() const {
    const std::scoped_lock lock(m_mutex);
    return m_stopped;
}

void ThreadGate::Reset() {
    const std::scoped_lock lock(m_mutex);
    m_here = std::this_thread::get_id();
    // `m_holding` and `m_waiting` stay as they are, so a reset neither lets a held worker go nor
    // loses count of it.
    m_passedHere = m_passedByWorkers = 0;
    m_stopped = false;
}
