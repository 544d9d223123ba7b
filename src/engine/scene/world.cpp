/*
 * Runs one world: it advances the clocks, passes input on, steps components through the schedule
 * and systems by their hooks, and destroys objects. `Frame` fixes the order of all that, and later
 * steps rely on what earlier ones have done. Objects queued in `m_doomed` are taken down in stages
 * at the end of the frame: their components finish, then expire, and the object is deleted.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/per_run.h"
#include "engine/scene/schedule.h"
#include "platform/platform.h"

namespace engine {
namespace {

/// A longer frame is played as this long, so that a hitch cannot throw the physics.
constexpr double MAX_FRAME_SECONDS = 0.1;

// Null outside a world's life, so `Time` and `World::Get` may be called only while there is one.
World* s_world = nullptr;

std::vector<Action>& RunResets() {
    // Local to the function, so that a static initialiser in another source file can register a
    // reset whatever the order of initialisation.
    static std::vector<Action> resets;
    return resets;
}

std::vector<Ref<Component>> ComponentsWithin(const Object& object, bool includeInactive) {
    const auto components = object.GetAllInChildren<Component>(includeInactive);
    return {components.begin(), components.end()};
}

} // namespace

void AtEndOfEveryRun(std::function<void()> reset) {
    // Resets are not removed after a run, so one registration serves every later world too.
    RunResets().push_back(std::move(reset));
}

Clocks& Time() {
    return s_world->m_time;
}

World& World::Get() {
    return *s_world;
}

World::World() : m_schedule(std::make_unique<Schedule>()) {
    if (s_world) throw std::logic_error("there is a world already");
    // Set before the root is made, so that `Get` already works during that construction.
    s_world = this;
    m_root.reset(new Object(""));
    m_root->m_active = true;
    // Set after the root is made, so that the count starts without it.
    m_objectCount = 0;
}

World::~World() {
    m_ending = true;
    // Newest first: the services, which are oldest, outlast the objects that use them.
    while (!m_root->m_children.empty()) DestroyNow(*m_root->m_children.back());
    m_endedComponents.clear();
    m_schedule.reset();
    // The objects are gone by now, but the systems and `Get` can still be used by a reset.
    for (const Action& reset : RunResets()) reset();
    while (!m_systems.empty()) m_systems.pop_back();
    m_root.reset();
    s_world = nullptr;
}

// By index, as one system's hook may be the first use of another.
template <class Hook>
void World::EachSystem(Hook hook) {
    // The size is read again on each pass, so a system added by a hook gets its turn as well. The
    // hook receives the system itself, which stays put when the vector grows.
    for (size_t i = 0; i < m_systems.size(); ++i) hook(*m_systems[i].second);
}

void World::Frame(double realSeconds, std::span<const platform::InputEvent> input, const Action& draw) {
    ++m_time.m_frame;
    m_time.m_real += realSeconds;
    // For a hitch of 0.5 s, `m_real` gains 0.5 but this is 0.1; at a scale of 0.5, `m_delta` is
    // then 0.05.
    m_time.m_unscaledDelta = static_cast<float>(std::min(realSeconds, MAX_FRAME_SECONDS));
    m_time.m_delta = m_time.m_unscaledDelta * m_time.m_scale;
    m_time.m_now += m_time.m_delta;

    // Taken before input and HTTP are handled, so that a scene requested by either waits for the
    // next frame.
    const auto sceneRequests = std::exchange(m_scenes.m_requests, {});
    m_pointer.m_pressed = m_pointer.m_released = false;
    for (const auto& event : input) HandleInput(event);
    platform::Get().m_http.Poll();
    m_scenes.Apply(sceneRequests);

    m_schedule->StartNewComponents();
    StepPhysics();
    m_schedule->StepFrame();
    m_schedule->ResumeRoutines(false);
    // What this frame has made so far starts before it is first posed and drawn.
    m_schedule->StartNewComponents();
    m_schedule->StepAnimation();
    m_schedule->StepLate();
    EachSystem([](System& system) { system.OnLateFrame(); });

    if (draw) draw();
    m_schedule->ResumeRoutines(true);
    // Comes last, so that queued objects stay in memory through the steps, the drawing and the
    // end-of-frame routines.
    DestroyDoomed();
}

void World::HandleInput(const platform::InputEvent& event) {
    using Type = platform::InputEvent::Type;
    switch (event.m_type) {
        case Type::BACK: return m_backPressed.Raise();
        case Type::KEY_DOWN:
        case Type::KEY_UP: m_functionKeys.at(event.m_functionKey) = event.m_type == Type::KEY_DOWN; return;
        case Type::LOW_MEMORY: return m_lowMemory.Raise();
        // These decide whether there is a frame at all, so the app has dealt with them.
        case Type::PAUSE:
        case Type::RESUME:
        case Type::QUIT: return;
        case Type::POINTER_DOWN: m_pointer.m_held = m_pointer.m_pressed = true; break;
        // Counts as a release only if the pointer was held. A press and release within one frame
        // leave both `m_pressed` and `m_released` set.
        case Type::POINTER_UP: m_pointer.m_released |= std::exchange(m_pointer.m_held, false); break;
        case Type::POINTER_MOVE: break;
    }
    m_pointer.m_position = event.m_position;
    EachSystem([&](System& system) { system.OnPointer(event); });
}

void World::StepPhysics() {
    // What is left over carries into the next frame. With nothing owed, a frame of 0.05 s and
    // steps of 0.02 s give two steps, 0.01 s still owed and an `ahead` of 0.5.
    m_physicsOwed += m_time.m_delta;
    while (m_physicsOwed >= m_time.m_physicsStep) {
        // Copied, so that a hook that changes the step length cannot make the time passed to the
        // systems differ from the time deducted.
        const float step = m_time.m_physicsStep;
        m_physicsOwed -= step;
        m_schedule->StepPhysics();
        EachSystem([&](System& system) { system.OnPhysicsStep(step); });
    }
    const auto ahead = static_cast<float>(m_physicsOwed / m_time.m_physicsStep);
    EachSystem([&](System& system) { system.OnPhysicsDone(ahead); });
}

void World::SetPaused(bool paused) {
    // The flag changes before the hooks run, so `IsPaused` already gives the new state inside
    // `OnPause`.
    if (std::exchange(m_paused, paused) == paused) return;
    Notify([&](Component& component) { component.OnPause(paused); });
    if (paused) platform::Prefs().Flush();
}

void World::Quit() {
    SetPaused(true);
    Notify([](Component& component) { component.OnQuit(); });
    // Flushes again, for what the quit hooks have changed since the pause.
    platform::Prefs().Flush();
}

void World::Notify(const std::function<void(Component&)>& hook) {
    // A list of weak references, as a hook may destroy components that are still to be told; those
    // are skipped below.
    auto components = ComponentsWithin(*m_root, false);
    // Moves the chosen component to the end and keeps the rest in order.
    std::ranges::stable_partition(components, [&](const auto& component) { return component != m_notifiedLast; });
    for (const auto& component : components) {
        if (component) hook(*component);
    }
}

Object& World::Build(std::string name, const Template& build, Object* parent, const Transform& local) {
    Object& object = (parent ? *parent : *m_root).AddChild(std::move(name));
    object.m_local = local;
    object.m_active = false;
    object.m_building = true;
    build(object);
    object.m_building = false;
    // Follows the builder, so that activation finds the whole branch in place.
    object.RefreshActive();
    return object;
}

void World::DestroyDoomed() {
    while (!m_doomed.empty()) {
        // Each batch is taken out first, since hooks may doom more objects while it is walked. An
        // entry is null by its turn if it went with an earlier one, such as its parent.
        for (const auto& object : std::exchange(m_doomed, {})) {
            if (object) DestroyNow(*object);
        }
    }
    m_endedComponents.clear();
}

void World::DestroyNow(Object& object) {
    object.m_doomed = true;
    // A hook may add to the branch or move something out of it, so look again until nothing is left to finish.
    for (bool again = true; std::exchange(again, false);) {
        for (const auto& component : ComponentsWithin(object, true)) {
            // Skips what an earlier hook in this pass destroyed, finished or moved out of the
            // branch.
            if (!component || component->m_finished || !component->Owner().IsWithin(object)) continue;
            component->Finish();
            again = true;
        }
    }
    for (Component* component : object.GetAllInChildren<Component>(true)) component->Expire();
    // Takes the object out of its parent's children before it is deleted. The world's destructor
    // relies on this, as its loop runs until the root has no children.
    object.Detach();
    delete &object;
}

} // namespace engine
