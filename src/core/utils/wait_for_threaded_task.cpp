/*
 * Runs a task on a thread of its own while a routine polls an atomic flag once a frame. The
 * thread's lambda uses this object's members, so the destructor joins it before anything is torn
 * down.
 */
#include "core/utils/wait_for_threaded_task.h"

#include "platform/platform.h"

namespace VXCore {

WaitForThreadedTask::WaitForThreadedTask(engine::Action task)
    : WaitForThreadedTask([task = std::move(task)](std::stop_token) { task(); }) {}

WaitForThreadedTask::WaitForThreadedTask(std::function<void(std::stop_token)> task)
    : m_busyWorkers(platform::Get().m_busyWorkers) {
    ++m_busyWorkers;
    m_thread = std::jthread([this, task = std::move(task)](std::stop_token stop) {
        try {
            task(std::move(stop));
        } catch (...) {
            m_failed = true;
        }
        // Cleared last: m_failed is a plain bool, and this atomic store is what makes it visible
        // to a reader that finds m_isRunning false.
        m_isRunning = false;
    });
}

WaitForThreadedTask::~WaitForThreadedTask() {
    m_thread.request_stop();
    m_thread.join();
    --m_busyWorkers;
}

engine::Routine WaitForThreadedTask::Wait() const {
    do {
        co_await engine::NextFrame();
    } while (KeepWaiting());
}

} // namespace VXCore
