#include "core/utils/wait_for_threaded_task.h"

#include "platform/platform.h"

namespace VXCore {

WaitForThreadedTask::WaitForThreadedTask(engine::Action task) {
    std::atomic<int>& busyWorkers = platform::Get().m_busyWorkers;
    ++busyWorkers;
    m_thread = std::jthread([this, &busyWorkers, task = std::move(task)] {
        try {
            task();
        } catch (...) {
            m_failed = true;
        }
        m_isRunning = false;
        --busyWorkers;
    });
}

engine::Routine WaitForThreadedTask::Wait() const {
    do {
        co_await engine::NextFrame();
    } while (KeepWaiting());
}

} // namespace VXCore
