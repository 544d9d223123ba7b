/*
 * Records the hooks that components receive and compares the order with what a world should
 * produce. Probes write "name hook" into one trace that belongs to the fixture, and a test drives
 * the world by frames, pauses, scene loads or destruction. Trace hands over the notes and empties
 * the list, so successive checks see only what happened in between. Later tests cover scenes,
 * per-run statics and transforms with the same fixture.
 */
#include "engine/scene/per_run.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each hook as "name hook", and runs the action that a test has set for it.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}

    std::map<std::string, Action> m_on;

    // Both parameters are taken by value because the coroutine outlives the call: it suspends at
    // the wait and reads the note when it resumes.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        Note(note);
    }

private:
    void Note(const std::string& hook) {
        m_trace.push_back(m_name + " " + hook);
        // The action comes after the note, so whatever hooks it sets off appear in the trace
        // behind the hook that caused them.
        if (m_on.contains(hook)) m_on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    std::vector<std::string>& m_trace;
    std::string m_name;
};

class Lifecycle : public EngineTest {
protected:
    // The trace is a member of this class and would be destroyed before the base class's world.
    // Dropping the world here lets its probes write their last disable and destroy notes while the
    // trace still exists.
    ~Lifecycle() override { m_world.reset(); }

    Probe& AddProbe(const std::string& name) { return CreateObject(name).Add<Probe>(m_trace, name); }
    std::vector<std::string> Trace() { return std::exchange(m_trace, {}); }

    std::vector<std::string> m_trace;
};

TEST_F(Lifecycle, OneFrameRunsItsStepsInOrder) {
    m_world->m_time.m_physicsStep = 0.01f;
    Probe& a = AddProbe("a");
    a.Run(a.NoteAfter(EndOfFrame(), "end"));
    a.Run(a.NoteAfter(Seconds(0), "routine"));
    // Destroy only marks the object here. It still gets its whole next frame, including both
    // routines, and goes after the end-of-frame one.
    a.Owner().Destroy();
    EXPECT_THAT(Trace(), ElementsAre("a create", "a enable"));

    // 0.025 seconds hold two physics steps of 0.01, and the rest is too short for a third. The
    // callback stands for drawing, which falls between the late hook and the end-of-frame
    // routines.
    m_world->Frame(0.025, {}, [&] { m_trace.emplace_back("draw"); });
    EXPECT_THAT(Trace(), ElementsAre("a start", "a physics", "a physics", "a frame", "a routine", "a animate", "a late",
                                     "draw", "a end", "a disable", "a destroy"));
    EXPECT_EQ(m_world->ObjectCount(), 0);
}

TEST_F(Lifecycle, ATemplateIsWholeBeforeAnythingInItIsCreated) {
    Ref<Object> hidden;
    Instantiate([&](Object& root) {
        root.Add<Probe>(m_trace, "root");
        hidden = root.AddChild("hidden");
        hidden->SetActive(false);
        hidden->Add<Probe>(m_trace, "hidden");
        root.AddChild("child").Add<Probe>(m_trace, "child").SetEnabled(false);
        m_trace.emplace_back("built");
    });
    // No hook runs until the builder has returned. The object that is inactive gets not even a
    // create, while the disabled component on an active object is created but not enabled.
    EXPECT_THAT(Trace(), ElementsAre("built", "root create", "root enable", "child create"));

    // Switching on and off again before a frame runs gives the probe its create but no start. The
    // later activation must then bring the one start and no second create.
    hidden->SetActive(true);
    hidden->SetActive(false);
    Frames();
    hidden->SetActive(true);
    Frames(2);
    EXPECT_EQ(std::ranges::count(m_trace, "hidden create"), 1);
    EXPECT_EQ(std::ranges::count(m_trace, "hidden start"), 1);
    EXPECT_EQ(std::ranges::count(m_trace, "hidden frame"), 2);
}

TEST_F(Lifecycle, AnyHookMayDestroyItsOwnObjectOrComponent) {
    for (const char* hook : {"create", "enable", "start", "physics", "frame", "late", "disable", "destroy"}) {
        for (const bool wholeObject : {true, false}) {
            SCOPED_TRACE(hook);
            Ref<Probe> probe;
            const Ref<Object> object = Instantiate([&](Object& root) {
                Probe& made = root.Add<Probe>(m_trace, "a");
                // One variant takes the whole object and the other just the component, from inside
                // the hook that is running.
                made.m_on[hook] = [&made, wholeObject] { wholeObject ? made.Owner().Destroy() : made.DestroyNow(); };
                probe = made;
            });
            Frames(3);
            // With the early hooks the object may be gone by now, hence the check. With "disable"
            // and "destroy" nothing has fired yet, and this call is what sets them off. If only
            // the component went, it clears away the empty object.
            if (object) object->Destroy();
            Frames();
            EXPECT_FALSE(probe);
            EXPECT_EQ(std::ranges::count(Trace(), "a destroy"), 1);
            EXPECT_EQ(m_world->ObjectCount(), 0);
        }
    }
}

TEST_F(Lifecycle, PausesAlternateAndOneComesBeforeTheQuit) {
    // This probe is created first but is told of pauses and quitting after the others.
    m_world->NotifyLast(AddProbe("last"));
    AddProbe("a");
    Trace();
    // The world is not paused, so resuming it changes nothing and no hook runs.
    m_world->SetPaused(false);
    EXPECT_THAT(Trace(), IsEmpty());
    // Quitting an unpaused world pauses it first, and every probe hears the pause before any hears
    // the quit.
    m_world->Quit();
    EXPECT_THAT(Trace(), ElementsAre("a pause", "last pause", "a quit", "last quit"));
}

TEST_F(Lifecycle, ScaledTimeDrivesPhysicsAndALongFrameIsClamped) {
    AddProbe("a");
    m_world->m_time.m_scale = 0.5f;
    m_world->Frame(5);
    // Half of 5 seconds would be 2.5, but the clamp leaves a delta of 0.05, enough for two physics
    // steps. The real time still counts all 5 seconds.
    EXPECT_FLOAT_EQ(Time().m_delta, 0.05f);
    EXPECT_DOUBLE_EQ(Time().m_real, 5);
    EXPECT_EQ(std::ranges::count(Trace(), "a physics"), 2);
}

TEST_F(Lifecycle, ASceneLoadedTwiceIsUnloadedOnce) {
    int copies = 0;
    Scenes& scenes = m_world->m_scenes;
    // Copies are numbered as they are built, so the trace tells which one was unloaded.
    scenes.m_catalogue.Add("Road", [&](Object& root) { root.Add<Probe>(m_trace, std::to_string(++copies)); });
    EXPECT_FALSE(scenes.Load("Nowhere"));
    scenes.Load("Road");
    scenes.Load("Road");
    // The two loads are still waiting for the next frame, so there is no copy to unload yet.
    EXPECT_FALSE(scenes.Unload("Road"));
    Frames();

    // The unload binds now, so it cannot take the copy that is loaded in the same frame.
    EXPECT_TRUE(scenes.Unload("Road"));
    scenes.Load("Road");
    Frames();
    EXPECT_EQ(scenes.LoadedCount("Road"), 2);
    EXPECT_THAT(m_trace, testing::Contains(testing::EndsWith("destroy")).Times(1));
    // Copies 1 and 2 were loaded when the unload was asked for, and it took the older. Copy 3 came
    // in the same frame, which leaves 2 and 3.
    EXPECT_THAT(m_trace, testing::Contains("1 destroy"));
}

TEST_F(Lifecycle, ASingleSceneReplacesAllButWhatIsKept) {
    m_world->m_scenes.m_catalogue.Add("Next", [](Object&) {});
    const Ref<Object> parent = CreateObject("parent");
    const Ref<Object> kept = parent->AddChild("kept");
    // The kept object is a child of one that is not kept, so it has to survive the destruction of
    // its own parent.
    kept->KeepAcrossScenes();
    m_world->m_scenes.Load("Next", Scenes::Mode::SINGLE);
    Frames();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(kept);
    // Using a reference whose object is gone throws instead of reaching into dead memory.
    EXPECT_THROW(parent->Destroy(), std::logic_error);
}

TEST_F(Lifecycle, PerRunStaticsStartAfresh) {
    // The static itself outlives the restart. Its value goes back to the 3 that it was constructed
    // with.
    static PerRun<int> s_count{3};
    *s_count = 9;
    Restart();
    EXPECT_EQ(*s_count, 3);
}

TEST_F(Lifecycle, TransformsFollowTheirParents) {
    Object& parent = CreateObject("parent");
    Object& child = parent.AddChild("child", {0, 0, 2});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
    parent.SetPose({1, 0, 0}, Euler(0, 90, 0));
    // A yaw of 90 degrees turns the child's local +z into +x, so (0, 0, 2) becomes (2, 0, 0), and
    // the parent's own position adds 1.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    // Detaching keeps the world pose, so the local position takes over the value that the world
    // position had.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.Local().m_position, Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler(20, -130, 45)), Vec3(20, -130, 45)), 1e-3f);
    // Looking along +x and equally far down is a yaw of 90 and a pitch of 45: a positive pitch
    // looks down.
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-3f);
}

} // namespace
