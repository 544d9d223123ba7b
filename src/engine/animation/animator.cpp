/*
 * Each frame, Advance takes at most one transition, moves the time on, writes the pose and then
 * calls the clip's events. The pose is built in m_bindings, which has one entry for each of the
 * controller's channels: the selected clips add weighted samples, and the sums are divided, faded
 * from the last written values and sent to the target objects. Time is counted in passes rather
 * than seconds, which keeps the clips of a blend in step.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace engine {
namespace {

using Property = Channel::Property;

// Angles are interpolated before they become a quaternion, so a key a whole turn away gives a full
// spin. From here on a rotation travels as x, y, z, w.
Vec4 Sample(const Clip::Track& track, float seconds) {
    const Vec3 value = Evaluate(track.m_curve, seconds);
    if (track.m_channel.m_property != Property::ROTATION) return {value, 0};
    const Quat rotation = Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// A quaternion and its negative are one rotation; mixing with the nearer of the two takes the short way round.
Vec4 Nearest(const Channel& channel, Vec4 value, Vec4 other) {
    return channel.m_property == Property::ROTATION && glm::dot(value, other) < 0 ? -value : value;
}

void Write(const Channel& channel, Object& target, Vec4 value) {
    switch (channel.m_property) {
        case Property::POSITION: return target.SetLocalPosition(value);
        // Weighted sums and mixes of quaternions lose their unit length, so it is restored here.
        // Quat takes w first.
        case Property::ROTATION: return target.SetLocalRotation(glm::normalize(Quat(value.w, Vec3(value))));
        case Property::SCALE: return target.SetLocalScale(value);
        case Property::NUMBER: return channel.m_setter(target, value.x);
    }
}

} // namespace

// Both lists are sized once, here, so the controller must already have all its states and
// transitions: its indices are used on them unchecked.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : m_controller(std::move(controller)),
      m_parameters(m_controller->m_parameters.size()),
      m_bindings(m_controller->m_channels.size()) {}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = m_controller->FindParameter(name);
    if (index != AnimatorController::NONE) m_parameters[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = m_controller->FindParameter(name);
    return index == AnimatorController::NONE ? 0 : m_parameters[index];
}

template <class Visit>
void Animator::EachClip(const Motion& motion, float weight, const Visit& visit) const {
    if (motion.m_blended.empty()) return visit(motion, weight);
    // With three motions and a parameter of 1.25, motion 1 gets 0.75 of the weight and motion 2
    // gets 0.25. At 2 or more nothing is left beyond, so no motion past the last is read.
    const float place = std::clamp<float>(m_parameters[motion.m_parameter], 0, motion.m_blended.size() - 1);
    const auto lower = static_cast<size_t>(place);
    const float beyond = place - lower;
    EachClip(motion.m_blended[lower], weight * (1 - beyond), visit);
    if (beyond > 0) EachClip(motion.m_blended[lower + 1], weight * beyond, visit);
}

// A weighted mean: clips of 1 s and 2 s at weights 0.75 and 0.25 make a pass of 1.25 s.
float Animator::StateSeconds() const {
    float seconds = 0;
    EachClip(CurrentMotion(), 1, [&](const Motion& leaf, float weight) { seconds += leaf.m_clip.Seconds() * weight; });
    return seconds;
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const int index = m_controller->FindState(state);
    if (index == AnimatorController::NONE) return platform::LogWarning("{} has no state {}", Owner().m_name, state);
    Enter(index, normalisedTime, 0);
    // Shows the new pose now; events at the starting time wait for the next Advance.
    if (IsRunning()) WritePose();
}

void Animator::Advance(float seconds) {
    TakeTransition();
    seconds *= m_speed;
    const float from = m_time, length = StateSeconds();
    // A state without length counts as finished at once, so a rule that waits for a time up to 1
    // can hold on the next call.
    m_time = length > 0 ? m_time + seconds / length : 1;
    m_fadeLeft = std::max(0.0f, m_fadeLeft - std::abs(seconds));
    WritePose();
    // Comes last because a callback may call Play, which replaces the state and time used above.
    CallEvents(from, m_time);
}

void Animator::OnDisable() {
    // The parameters keep their values through this reset.
    if (!Owner().IsActive()) Enter(0, 0, 0);
}

void Animator::OnAnimate() {
    Advance(m_unscaledTime ? Time().m_unscaledDelta : Time().m_delta);
}

void Animator::TakeTransition() {
    constexpr int NONE = AnimatorController::NONE;
    // NONE is a condition that the rule left out, and it holds. As m_from it stands for any state.
    const auto is = [&](int parameter, bool on) { return parameter == NONE || (m_parameters[parameter] != 0) == on; };
    for (const auto& transition : m_controller->m_transitions) {
        if ((transition.m_from != NONE && transition.m_from != m_state) || m_time < transition.m_after) continue;
        if (!is(transition.m_trigger, true) || !is(transition.m_if, true) || !is(transition.m_unless, false)) continue;
        if (transition.m_trigger != NONE) m_parameters[transition.m_trigger] = 0;
        return Enter(transition.m_to, 0, transition.m_fade);
    }
}

void Animator::Enter(int state, float normalisedTime, float fadeSeconds) {
    m_state = state;
    m_time = normalisedTime;
    m_justEntered = true;
    m_fadeSeconds = m_fadeLeft = fadeSeconds;
    // Fading from the last pose, not from the last state, lets one fade interrupt another without a jump.
    for (Binding& binding : m_bindings) binding.m_fadeFrom = binding.m_written;
}

void Animator::WritePose() {
    EachClip(CurrentMotion(), 1, [&](const Motion& leaf, float weight) {
        const Clip& clip = leaf.m_clip;
        const float seconds = (clip.Loops() ? glm::fract(m_time) : m_time) * clip.Seconds();
        for (size_t i = 0; i < leaf.m_channels.size(); ++i) {
            const Clip::Track& track = clip.Tracks()[i];
            Binding& binding = m_bindings[leaf.m_channels[i]];
            // The first sample meets a zero sum, whose dot product is 0, and so keeps its sign;
            // later rotations are turned towards that sum.
            binding.m_sum += Nearest(track.m_channel, Sample(track, seconds), binding.m_sum) * weight;
            binding.m_weight += weight;
        }
    });

    // With 0.3 s left of a 0.4 s fade, a quarter of the time has passed and SMOOTH gives about
    // 0.16 of the new pose. Without a fade the division is not reached.
    const float faded = m_fadeLeft > 0 ? Eased(Ease::SMOOTH, 1 - m_fadeLeft / m_fadeSeconds) : 1;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        Binding& binding = m_bindings[i];
        if (binding.m_weight == 0) continue;
        const Channel& channel = m_controller->m_channels[i];
        // Dividing by the weight gives a channel that only one clip of a blend animates that
        // clip's full value. Sum and weight are cleared for the next pose.
        Vec4 value = std::exchange(binding.m_sum, Vec4(0)) / std::exchange(binding.m_weight, 0.0f);
        if (faded < 1 && binding.m_fadeFrom)
            value = glm::mix(Nearest(channel, *binding.m_fadeFrom, value), value, faded);
        binding.m_written = value;
        // Looked up on first use and kept; while nothing is found, each pose tries again.
        if (!binding.m_target) binding.m_target = Owner().Find(channel.m_path);
        if (Object* target = binding.m_target.Get()) Write(channel, *target, value);
    }
}

void Animator::CallEvents(float from, float to) {
    // Cleared before the callbacks run, so finding it set again below means that one of them
    // entered a state.
    const bool fromIncluded = std::exchange(m_justEntered, false);
    // Of a blend, only the strongest clip calls.
    const Clip* clip = nullptr;
    float strongest = 0;
    EachClip(CurrentMotion(), 1, [&](const Motion& leaf, float weight) {
        if (weight > strongest) clip = &leaf.m_clip;
        strongest = std::max(strongest, weight);
    });

    for (const Clip::Event& event : clip->Events()) {
        float at = clip->Seconds() > 0 ? event.m_time / clip->Seconds() : 0;
        // Moves the event to its latest pass: an event at 0.25 of a loop, with the time going from
        // 1.2 to 1.3, lands on 1.25 and is called. However many passes one advance covers, it is
        // called at most once.
        if (clip->Loops()) at += std::max(0.0f, std::floor(to - at));
        if (at <= to && (at > from || (fromIncluded && at == from))) event.m_call(Owner());
        // The call may have started another state.
        if (m_justEntered) return;
    }
}

} // namespace engine
