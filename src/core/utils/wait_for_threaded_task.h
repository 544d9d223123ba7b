#pragma once

#include <atomic>
#include <thread>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"

namespace VXCore {

/// Starts a task on a thread of its own: `WaitForThreadedTask task(work); co_await task.Wait();`.
/// Destroying it waits for the thread, so declare it after whatever the task touches. The platform counts it busy
/// while it lives, so that what the waiting routine makes of the task's work counts too.
class WaitForThreadedTask {
public:
    explicit WaitForThreadedTask(engine::Action task);
    /// For a long task, which is asked to stop when this is destroyed before it has finished.
    explicit WaitForThreadedTask(std::function<void(std::stop_token)> task);
    WaitForThreadedTask(const WaitForThreadedTask&) = delete;
    WaitForThreadedTask& operator=(const WaitForThreadedTask&) = delete;
    ~WaitForThreadedTask();

    bool KeepWaiting() const { return m_isRunning; }
    /// Ends in the first later frame that finds the task finished.
    engine::Routine Wait() const;
    /// The task ended by throwing.
    bool Failed() const { return !m_isRunning && m_failed; }
    /// Asks a task that takes a `std::stop_token` to stop, without waiting for it.
    void RequestStop() { m_thread.request_stop(); }

private:
    std::atomic<int>& m_busyWorkers;
    std::atomic<bool> m_isRunning = true;
    bool m_failed = false;
    std::jthread m_thread;
};

} // namespace VXCore
