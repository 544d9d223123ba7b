#pragma once

#include <array>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "platform/input.h"

namespace engine {

class Schedule;

/// An engine service with one instance a world: physics, the UI's pointer, sound. It outlives every object.
class System {
public:
    virtual ~System() = default;

    /// A pointer event, at the start of the frame.
    virtual void OnPointer(const platform::InputEvent& /*event*/) {}
    /// One physics step of `seconds`, after the components' physics-step hooks.
    virtual void OnPhysicsStep(float /*seconds*/) {}
    /// After the frame's physics steps. `ahead`, from 0 to 1, is how far scaled time is into the next step.
    virtual void OnPhysicsDone(float /*ahead*/) {}
    /// After the late steps and before drawing.
    virtual void OnLateFrame() {}
};

/// The surface that the game is drawn on, in pixels.
struct Screen {
    glm::ivec2 m_size{540, 960};
    // The bands that a notch or a system bar covers.
    int m_unsafeTop = 0;
    int m_unsafeBottom = 0;
    /// Frames a second that a window is paced to.
    int m_targetFrameRate = 60;
};

/// The one pointer (the mouse or the first finger) in this frame, whatever it is over.
struct Pointer {
    /// Pixels from the top left.
    Vec2 m_position{0};
    bool m_held = false;
    bool m_pressed = false;
    bool m_released = false;
};

/// Every object of one run of the game, and the frame that steps them. There is one at a time, and it needs a
/// `platform::Platform` that outlives it. It works with no window, GL context or sound card.
class World {
public:
    World();
    /// Destroys every object, resets each `PerRun`, then destroys the systems.
    ~World();

    static World& Get();

    /// Runs one frame of `realSeconds`. `draw` runs between the late steps and the end-of-frame routines.
    void Frame(double realSeconds, std::span<const platform::InputEvent> input = {}, const Action& draw = {});

    /// Tells every component of a pause or a resume; a repeat is ignored, so the two strictly alternate.
    /// A pause ends with a flush of the preferences.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    /// Pauses, then tells every component of the quit.
    void Quit();
    /// Makes `component` hear pauses, resumes and the quit after all the others.
    void NotifyLast(Component& component) { m_notifiedLast = component; }
    /// True while the destructor is taking the objects down.
    bool IsEnding() const { return m_ending; }

    /// The world's T, made on first use.
    template <class T>
    T& Use() {
        for (const auto& [type, system] : m_systems) {
            if (type == &typeid(T)) return static_cast<T&>(*system);
        }
        auto system = std::make_unique<T>();
        T& made = *system;
        m_systems.emplace_back(&typeid(T), std::move(system));
        return made;
    }

    /// The unnamed object above the top of the tree, for walking all of it.
    Object& Root() const { return *m_root; }
    /// The first T on an active object.
    template <class T>
    T* FindActive() const {
        return m_root->GetInChildren<T>();
    }
    int ObjectCount() const { return m_objectCount; }

    /// Templates by resource path.
    Catalogue m_templates;
    Scenes m_scenes;
    Screen m_screen;
    Pointer m_pointer;
    /// Which are held; F1 is at index 1.
    std::array<bool, 13> m_functionKeys{};
    Clocks m_time;
    Event<> m_backPressed;
    Event<> m_lowMemory;

private:
    friend class Component;
    friend class Object;
    friend class Scenes;
    friend Object& Instantiate(const Template&, Object*, const Transform&);
    friend Object* InstantiatePath(std::string_view, Object*, const Transform&);

    Object& Build(std::string name, const Template& build, Object* parent, const Transform& local);
    void HandleInput(const platform::InputEvent& event);
    void StepPhysics();
    void Notify(const std::function<void(Component&)>& hook);
    void DestroyDoomed();
    void DestroyNow(Object& object);
    template <class Hook>
    void EachSystem(Hook hook);

    std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> m_systems;
    std::unique_ptr<Schedule> m_schedule;
    std::unique_ptr<Object> m_root;
    std::vector<Ref<Object>> m_doomed;
    /// Components ended during this frame, whose own code may still be on the stack.
    std::vector<std::unique_ptr<Component>> m_endedComponents;
    Ref<Component> m_notifiedLast;
    double m_physicsOwed = 0;
    int m_objectCount = 0;
    bool m_paused = false;
    bool m_ending = false;
};

} // namespace engine
