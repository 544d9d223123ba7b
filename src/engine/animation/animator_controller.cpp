/*
 * Builds the tables that animators read while playing. Names of states and parameters, and the
 * channels of tracks, become list indices as states and transitions are added, so a state must be
 * added before a transition that names it. Equal channels get one index, which is what lets the
 * clips of different states blend and fade on the same property.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Adds the value to the list if it is new.
template <class T>
int Intern(std::vector<T>& list, const T& value) {
    const auto index = std::ranges::find(list, value) - list.begin();
    if (index == std::ssize(list)) list.push_back(value);
    return static_cast<int>(index);
}

} // namespace

Motion Motion::Blend(std::string parameter, std::vector<Motion> motions) {
    Motion blend{Clip()};
    blend.m_parameterName = std::move(parameter);
    blend.m_blended = std::move(motions);
    return blend;
}

AnimatorController& AnimatorController::AddState(std::string name, Motion motion) {
    Index(motion);
    m_states.push_back({std::move(name), std::move(motion)});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to, const Rule& rule) {
    const int source = FindState(from), destination = FindState(to);
    // An ANY_STATE source is found as NONE, and is stored so to match whatever is playing. The
    // check comes before any Declare, so a refused transition leaves the controller unchanged.
    if (destination == NONE || (source == NONE && from != ANY_STATE)) {
        throw std::logic_error(fmt::format("The transition from {} to {} names an unknown state", from, to));
    }
    m_transitions.push_back({source, destination, Declare(rule.m_trigger), Declare(rule.m_if), Declare(rule.m_unless),
                             rule.m_after, rule.m_fade});
    return *this;
}

std::vector<std::string> AnimatorController::StateNames() const {
    std::vector<std::string> names;
    names.reserve(m_states.size());
    for (const State& state : m_states) names.push_back(state.m_name);
    return names;
}

int32_t AnimatorController::NameHash(std::string_view name) {
    // The mask clears the sign bit, which keeps the result from 0 to INT32_MAX. The standard
    // promises equal hashes only within one run of the program, so the number is not one to save.
    return static_cast<int32_t>(std::hash<std::string_view>()(name) & INT32_MAX);
}

void AnimatorController::Index(Motion& motion) {
    motion.m_parameter = Declare(motion.m_parameterName);
    // One index for each track, in track order, because WritePose pairs m_channels[i] with
    // Tracks()[i]. If the first clip turns "Panel" and the next one scales and then turns it,
    // their lists are {0} and {1, 0}.
    for (const auto& track : motion.m_clip.Tracks()) motion.m_channels.push_back(Intern(m_channels, track.m_channel));
    for (Motion& blended : motion.m_blended) Index(blended);
}

int AnimatorController::Declare(const std::string& parameter) {
    return parameter.empty() ? NONE : Intern(m_parameters, parameter);
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_states, name, &State::m_name);
    return found == m_states.end() ? NONE : static_cast<int>(found - m_states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(m_parameters, name);
    return found == m_parameters.end() ? NONE : static_cast<int>(found - m_parameters.begin());
}

} // namespace engine
