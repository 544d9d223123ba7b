/*
 * Drives a three-state machine by hand and records its calls as text, with + for enter, = for
 * update and - for exit. SetState only files a request, which Update carries out.
 */
#include "battle/state_machine.h"

#include "support/engine_test.h"

namespace {

using StateMachineTest = EngineTest;

TEST_F(StateMachineTest, OnlyTheLastRequestCountsAndOnlyAtTheNextStep) {
    StateMachine machine(3);
    std::string calls;
    const auto note = [&](char what, int state) { return [&, what, state] { calls += what + std::to_string(state); }; };
    for (const int state : {0, 1, 2})
        machine.RegisterState(state, note('+', state), note('=', state), note('-', state));
    const auto step = [&] {
        Frames();
        machine.Update();
        return std::exchange(calls, {});
    };

    EXPECT_EQ(step(), "");
    machine.SetState(1);
    machine.SetState(0);
    EXPECT_FALSE(machine.IsState(0));
    EXPECT_EQ(step(), "+0=0");
    EXPECT_EQ(machine.GetStateTime(), 0);

    // Asking for 1 and then for the current state 0 cancels the change: nothing is left or
    // entered, and the state's clock runs on.
    machine.SetState(1);
    machine.SetState(0);
    EXPECT_EQ(step(), "=0");
    EXPECT_GT(machine.GetStateTime(), 0);

    // A request from an exit function redirects the change; one from an enter function waits a step.
    machine.RegisterState(0, {}, {}, [&] { machine.SetState(2); });
    machine.RegisterState(2, [&] { machine.SetState(1); }, note('=', 2), {});
    machine.SetState(1);
    EXPECT_EQ(step(), "=2");
    // The request for 1, made while entering 2, is carried out here.
    EXPECT_EQ(step(), "+1=1");
    EXPECT_EQ(machine.GetLastState(), 2);
}

} // namespace
