#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

/// A point in code that threads pass, for a test that must see whether work happens on its own thread or on a worker,
/// and hold the workers there, as in a long decode, while it looks at what the frames do meanwhile. The thread that
/// made or last reset it is never held, so that work done there fails a test rather than hanging it.
class ThreadGate {
public:
    /// Counts the calling thread, and holds it while `Hold` is in force, until `LetGo` or until `stop` is requested.
    void Pass(const std::stop_token& stop = {});

    /// From now on a worker that passes waits.
    void Hold();
    /// Lets every waiting worker go, and no more wait.
    void LetGo();
    /// Until a worker waits; false if none did within `seconds`.
    bool WaitForAWorker(double seconds = 20);

    int PassedHere() const;
    int PassedByWorkers() const;
    /// A held worker was asked to stop.
    bool WasStopped() const;
    /// Starts the counts again, with the calling thread as the one never held.
    void Reset();

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::thread::id m_here = std::this_thread::get_id();
    bool m_holding = false;
    int m_waiting = 0;
    int m_passedHere = 0;
    int m_passedByWorkers = 0;
    bool m_stopped = false;
};
