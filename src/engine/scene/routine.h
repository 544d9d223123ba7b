#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

class RunningRoutine;

/// What a routine can `co_await`, besides another routine. Every wait but `EndOfFrame` takes at least a frame.
struct Wait {
    enum class For { SCALED_TIME, REAL_TIME, END_OF_FRAME };

    For m_for;
    float m_seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::For::REAL_TIME};
}
/// Scaled game time.
inline Wait Seconds(float seconds) {
    return {Wait::For::SCALED_TIME, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::For::REAL_TIME, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::For::END_OF_FRAME};
}

/// A waiting routine: a coroutine that `Component::Run` starts, or that another routine awaits to its end.
/// Its parameters outlive the call, so take them by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);

        RunningRoutine* m_running = nullptr;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// Names a started routine. It is harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and is not resumed.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> m_routine;
};

} // namespace engine
