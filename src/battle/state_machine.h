#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/event.h"

/// Runs one of a fixed set of numbered states. A requested change takes effect at the next `Update`, so the
/// last request wins and the functions of two states never interleave.
class StateMachine {
public:
    using Function = engine::Action;
    static constexpr int NO_STATE = -1;

    /// A state's number, from an integer or any enumeration.
    struct State {
        template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T> State(T state) : m_number(static_cast<int>(state)) {}

        int m_number;
    };

    explicit StateMachine(State count, bool debug = false) : m_states(count.m_number), m_debug(debug) {}

    /// Any of the functions may be empty. Throws for a state outside the set.
    void RegisterState(State state, Function onEnter, Function onUpdate, Function onExit);
    void SetState(State state);
    /// A pending request does not count.
    bool IsState(State state) const { return m_currentState == state.m_number; }
    int GetState() const { return m_currentState; }
    int GetLastState() const { return m_lastState; }
    /// Scaled seconds spent in the current state.
    float GetStateTime() const { return m_time; }

    /// Once a frame. It does nothing before the first request.
    void Update();
    static void Execute(const Function& function) {
        if (function) function();
    }

private:
    struct Functions {
        Function m_onEnter;
        Function m_onUpdate;
        Function m_onExit;
    };

    std::vector<Functions> m_states;
    int m_currentState = NO_STATE;
    int m_nextState = NO_STATE;
    int m_lastState = NO_STATE;
    bool m_debug;
    float m_time = 0;
};
