/*
 * Stores a request until `Update`, which runs the old state's exit, then the new state's enter and
 * update, all in one frame.
 */
#include "battle/state_machine.h"

#include "engine/scene/time.h"
#include "platform/log.h"

void StateMachine::RegisterState(State state, Function onEnter, Function onUpdate, Function onExit) {
    m_states.at(state.m_number) = {std::move(onEnter), std::move(onUpdate), std::move(onExit)};
}

void StateMachine::SetState(State state) {
    if (m_debug) platform::LogInfo("SET From {} to {}", m_currentState, state.m_number);
    m_nextState = state.m_number;
}

void StateMachine::Update() {
    m_time += engine::Time().m_delta;
    if (m_currentState != m_nextState) {
        if (m_currentState != NO_STATE) Execute(m_states.at(m_currentState).m_onExit);
        if (m_debug) platform::LogInfo("From {} to {}", m_currentState, m_nextState);
        // Read after the exit function, so a request made there replaces the one that led to it.
        m_lastState = std::exchange(m_currentState, m_nextState);
        Execute(m_states.at(m_currentState).m_onEnter);
        // Reset after entering: `m_onEnter` still sees the old state's time, and the first update
        // sees 0.
        m_time = 0;
    }
    if (m_currentState != NO_STATE) Execute(m_states.at(m_currentState).m_onUpdate);
}
