#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/clip.h"

namespace engine {

/// What a state plays: a clip, or a blend of motions that run in step.
class Motion {
public:
    Motion(Clip clip) : m_clip(std::move(clip)) {}
    /// Plays `motions[i]` when the float parameter is i, and mixes two neighbours in between.
    static Motion Blend(std::string parameter, std::vector<Motion> motions);

private:
    friend class Animator;
    friend class AnimatorController;

    Clip m_clip;
    std::string m_parameterName;
    std::vector<Motion> m_blended;
    // Indices into the controller's lists: the blend's parameter, and each track's channel.
    int m_parameter = 0;
    std::vector<int> m_channels;
};

/// When a transition is taken. Everything that is set must hold.
struct Rule {
    /// A trigger, which the transition uses up.
    std::string m_trigger;
    /// A bool that must be on.
    std::string m_if;
    /// A bool that must be off.
    std::string m_unless;
    /// The normalised time that the state must have reached.
    float m_after = 0;
    /// The cross-fade, in seconds.
    float m_fade = 0;
};

/// The states and transitions that any number of animators share. A parameter exists once something names it.
class AnimatorController {
public:
    /// As the source of a transition: whatever is playing, the destination included.
    static constexpr std::string_view ANY_STATE = "*";

    /// The first state added is the one that an animator starts in.
    AnimatorController& AddState(std::string name, Motion motion);
    /// Between states already added. Of those whose rule holds, the first added is taken.
    AnimatorController& AddTransition(std::string_view from, std::string_view to, const Rule& rule);

    std::vector<std::string> StateNames() const;
    /// A number that stands for a state's name; never -1.
    static int32_t NameHash(std::string_view name);

private:
    friend class Animator;
    static constexpr int NONE = -1;

    struct State {
        std::string m_name;
        Motion m_motion;
    };
    /// Parameters and states are indices, or NONE.
    struct Transition {
        int m_from, m_to, m_trigger, m_if, m_unless;
        float m_after, m_fade;
    };

    void Index(Motion& motion);
    int Declare(const std::string& parameter);
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::vector<std::string> m_parameters;
    std::vector<Channel> m_channels;
};

} // namespace engine
