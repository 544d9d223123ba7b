#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a controller's states on its object and that object's descendants. It writes only what the current state
/// has tracks for, and holds the last pose of a clip that has ended. Disabling it pauses it; deactivating its object
/// sends it back to the first state.
class Animator : public Component {
public:
    /// The controller needs at least one state.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float m_speed = 1;
    /// Keeps going through slow motion and pauses.
    bool m_unscaledTime = false;

    // A parameter that the controller never names is ignored, and reads as 0.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Cuts to the state at once. An unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalisedTime = 0);
    /// Moves on by `seconds` at the animator's speed, as each frame does.
    void Advance(float seconds);

    const AnimatorController& Controller() const { return *m_controller; }
    /// During a cross-fade, the state being faded to.
    const std::string& StateName() const { return m_controller->m_states[m_state].m_name; }
    int32_t StateHash() const { return AnimatorController::NameHash(StateName()); }
    /// Passes through the state's clip so far; it counts on past 1.
    float NormalisedTime() const { return m_time; }
    /// The length of one pass.
    float StateSeconds() const;

private:
    /// A channel's object and values; rotations are quaternions.
    struct Binding {
        Ref<Object> m_target;
        Vec4 m_sum{0};
        float m_weight = 0;
        std::optional<Vec4> m_written;
        std::optional<Vec4> m_fadeFrom;
    };

    void OnEnable() override { WritePose(); }
    void OnDisable() override;
    void OnAnimate() override;

    /// Calls `visit(motion, weight)` for each clip that the parameters select.
    template <class Visit>
    void EachClip(const Motion& motion, float weight, const Visit& visit) const;
    const Motion& CurrentMotion() const { return m_controller->m_states[m_state].m_motion; }
    void TakeTransition();
    void Enter(int state, float normalisedTime, float fadeSeconds);
    void WritePose();
    void CallEvents(float from, float to);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_parameters;
    std::vector<Binding> m_bindings;
    int m_state = 0;
    float m_time = 0;
    /// Events at the very time that the state was entered are still to be called.
    bool m_justEntered = true;
    float m_fadeSeconds = 0;
    float m_fadeLeft = 0;
};

} // namespace engine
