/*
 * Runs coroutines on a component and counts their steps to see when waits end and what stops them.
 * Count takes a step before its first wait, so a routine has moved once as soon as Run returns.
 * The event tests need no world: they change the listeners during a raise, or from several
 * threads, and check who is called.
 */
#include <atomic>
#include <thread>

#include "support/engine_test.h"

namespace {

using namespace engine;

class Routines : public EngineTest {
protected:
    /// Counts a step, runs `each`, waits; three times over.
    Routine Count(Wait wait, Action each = {}) {
        for (int i = 0; i < 3; ++i) {
            ++m_steps;
            if (each) each();
            co_await wait;
        }
    }

    // The parameter lives in the coroutine's own state, so the pointer's use count tells when that
    // state has been freed.
    Routine CountTwice(std::shared_ptr<int> /*held*/) {
        co_await Count(NextFrame());
        co_await Count(NextFrame());
    }

    Component& m_owner = CreateObject("owner").Add<Component>();
    int m_steps = 0;
};

TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealOnesDoNot) {
    Time().m_scale = 0.5f;
    m_owner.Run(Count(Seconds(1)));
    EXPECT_EQ(m_steps, 1);
    Frames(119);
    // At half speed one scaled second takes 120 frames of 1/60 second, so after 119 the routine is
    // still waiting.
    EXPECT_EQ(m_steps, 1);
    Frames();
    EXPECT_EQ(m_steps, 2);

    Time().m_scale = 0;
    m_owner.Run(Count(RealSeconds(1)));
    Frames(60);
    // The new routine adds one step at once and another after a real second. The first one is
    // frozen at time scale 0 and adds none.
    EXPECT_EQ(m_steps, 4);
}

TEST_F(Routines, AnAwaitedRoutineRunsInPlaceAndIsReleasedWhenStopped) {
    const auto held = std::make_shared<int>();
    const RoutineHandle handle = m_owner.Run(CountTwice(held));
    Frames(3);
    // Run gives step 1 and two frames give 2 and 3. The third frame ends the first Count and
    // starts the second at once, so going from one to the other costs no frame.
    EXPECT_EQ(m_steps, 4);
    handle.Stop();
    EXPECT_EQ(held.use_count(), 1);
    Frames();
    EXPECT_EQ(m_steps, 4);
}

TEST_F(Routines, ARoutineMayEndItselfInAnyWay) {
    RoutineHandle handle;
    const std::function<void(Component&)> endings[] = {
        [&](Component&) { handle.Stop(); },
        [](Component& owner) { owner.StopAllRoutines(); },
        [](Component& owner) { owner.DestroyNow(); },
        [](Component& owner) { owner.Owner().Destroy(); },
        [](Component& owner) { owner.Owner().SetActive(false); },
    };
    for (const auto& end : endings) {
        m_steps = 0;
        Component& owner = CreateObject("owner").Add<Component>();
        handle = owner.Run(Count(NextFrame(), [&] {
            // The second step comes in a later frame, when Run has already returned and the handle
            // is set. After the ending the routine goes on to its next wait and must not be
            // resumed from there.
            if (m_steps == 2) end(owner);
        }));
        Frames(3);
        EXPECT_EQ(m_steps, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(Events, ChangesDuringARaiseCountFromTheNextButTheDeadAreSkipped) {
    Event<int> event;
    std::string heard;
    const Tracked leaver;
    Subscription dying;
    Subscription late;
    const Subscription first = event.Listen([&](int) {
        heard += "first ";
        // Resetting the subscription silences its listener at once, even in the raise that is
        // running. Unsubscribe below counts only from the next raise, so "leaver" is still heard
        // once.
        dying.reset();
        event.Unsubscribe(leaver);
        if (!late) late = event.Listen([&](int) { heard += "late "; });
    });
    dying = event.Listen([&](int) { heard += "dying "; });
    event.Subscribe(leaver, [&](int) { heard += "leaver "; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "first leaver first late ");
}

TEST(Events, SubscriptionsMadeOnSeveralThreadsAtOnceAreAllKept) {
    constexpr int THREADS = 4;
    constexpr int EACH = 200;
    Event<> event;
    // The list has its full size from the start, so the threads write to separate elements and it
    // never reallocates. It also keeps the subscriptions alive, since dropping one ends it.
    std::vector<Subscription> subscriptions(THREADS * EACH);
    std::atomic<int> heard = 0;
    {
        // The inner scope joins the threads as it closes, so the raise comes after the last
        // subscription.
        std::vector<std::jthread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                for (int i = t * EACH; i < (t + 1) * EACH; ++i) subscriptions[i] = event.Listen([&] { ++heard; });
            });
        }
    }
    event.Raise();
    EXPECT_EQ(heard, THREADS * EACH);
}

} // namespace
