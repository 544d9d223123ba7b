/*
 * Starts animator states by name and reports their end through a callback. PlayAnimation only
 * notes the state as incoming; OnFrame makes it the active one when the animator reports it, and
 * from then on watches for its end. OnLateFrame then corrects the position that the animator
 * wrote, using the position held when the state was asked for.
 */
#include "core/ui/ui_animator.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace VXCore {
namespace {

constexpr float FIRST_FRAME_SECONDS = 0.02f;

} // namespace

int UIAnimator::UIAnimState::GetAnimNameHash() const {
    return engine::AnimatorController::NameHash(animationName);
}

bool UIAnimator::PlayAnimation(std::string_view animationName, engine::Action onFinished, float startTime,
                               bool checkIsPlayingFirst) {
    // Each refusal comes before any member is changed, so the running state and its pending
    // callback carry on.
    if (!m_animator || !m_animator->IsEnabled() || !Owner().IsActive()) return false;
    if (checkIsPlayingFirst && m_animator->StateName() == animationName) return false;
    const UIAnimState* state = GetAnimStateFromAnimationName(animationName);
    if (!state) return false;

    m_incomingUIAnimState = *state;
    m_animFinishedCallback = std::move(onFinished);
    m_startPosition = Owner().Local().m_position;
    // Until the state writes a position of its own, the object stays where it is.
    m_animatedPosition = state->isPositionRelative ? engine::Vec3(0) : m_startPosition;
    // Equal to the object's present position, so OnLateFrame does not mistake that for something
    // the animator wrote.
    m_combinedPosition = m_startPosition;
    TakePositionFlags(*state);
    m_animator->Play(animationName, startTime);
    m_currentClipTime = 0;
    m_animStarted = false;
    return true;
}

const UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationName(std::string_view name) const {
    const auto found = std::ranges::find(m_animStates, name, &UIAnimState::animationName);
    return found == m_animStates.end() ? nullptr : &*found;
}

const UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationNameHash(int hash) const {
    const auto found = std::ranges::find(m_animStates, hash, &UIAnimState::GetAnimNameHash);
    return found == m_animStates.end() ? nullptr : &*found;
}

void UIAnimator::AddState(std::string name) {
    // Lookups return the first match, so a second state of the same name could never be found.
    if (!HasAnimationStateWithName(name)) m_animStates.push_back({std::move(name)});
}

void UIAnimator::ChangeAnimaState(int index, std::string animationName) {
    // An index out of range, negative ones included, throws `std::out_of_range`.
    m_animStates.at(index).animationName = std::move(animationName);
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    if (m_animator) m_animator->m_speed = speed;
}

void UIAnimator::StopAnimator() {
    if (m_animator) m_animator->SetEnabled(false);
}

void UIAnimator::SetAnimator(engine::Animator* animator) {
    m_animator = animator;
}

engine::Animator* UIAnimator::GetAnimator() const {
    return m_animator.Get();
}

void UIAnimator::OnCreate() {
    if (!m_animator) m_animator = Owner().Get<engine::Animator>();
}

void UIAnimator::OnEnable() {
    if (!m_animator) return;
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    // A state asked for just before the object was switched off has not become the active one yet.
    const auto& state = m_incomingUIAnimState ? m_incomingUIAnimState : m_activeUIAnimState;
    // Resumes at the normalised time that OnFrame last saw, or at 0 if the state was only just
    // asked for.
    if (state && m_continueAnimationOnEnable) m_animator->Play(state->animationName, m_currentClipTime);
}

void UIAnimator::OnStart() {
    if (m_useFirstFrameHack && m_animator) m_animator->Advance(FIRST_FRAME_SECONDS);
}

void UIAnimator::OnDisable() {
    StopAnimator();
}

void UIAnimator::OnFrame() {
    if (!m_animator) return;
    m_currentClipTime = m_animator->NormalisedTime();
    if (m_incomingUIAnimState) {
        // Waiting here protects the new callback: the end check would still look at the previous
        // state, find it no longer current and deliver the callback too soon.
        if (m_incomingUIAnimState->GetAnimNameHash() != m_animator->StateHash()) return;
        return SetupNewActiveAnimState(*std::exchange(m_incomingUIAnimState, std::nullopt));
    }
    // The end check must come first. When the animator has moved on by itself, it closes the old
    // state and delivers its callback; adopting the new state first would hold that callback back
    // until the new one ended.
    UpdateAnimFinished();
    UpdateAnimStarted();
}

void UIAnimator::SetupNewActiveAnimState(const UIAnimState& state) {
    m_activeUIAnimState = state;
    TakePositionFlags(state);
    m_activeAnimHasFinished = false;
    m_animStarted = true;
}

void UIAnimator::TakePositionFlags(const UIAnimState& state) {
    m_isOverrideFirstPosition = state.overrideFirstPosition;
    m_isRelativePosition = state.isPositionRelative;
}

bool UIAnimator::IsActiveStateCurrent() const {
    return m_activeUIAnimState && m_activeUIAnimState->GetAnimNameHash() == m_animator->StateHash();
}

void UIAnimator::UpdateAnimFinished() {
    if (m_activeAnimHasFinished) return;
    // A state ends when its clip time reaches 1, when the animator has left it, or at once when it
    // has no length.
    if (m_animator->StateSeconds() > 0 && IsActiveStateCurrent() && m_currentClipTime < 1) return;
    m_activeAnimHasFinished = true;
    AnimationFinished();
}

// Tracks the states that the animator enters by its own transitions.
void UIAnimator::UpdateAnimStarted() {
    // The finished callback may just have run and could have cleared the animator.
    if (!m_animator || IsActiveStateCurrent()) return;
    if (const auto* state = GetAnimStateFromAnimationNameHash(m_animator->StateHash())) SetupNewActiveAnimState(*state);
}

void UIAnimator::OnLateFrame() {
    if (!m_isRelativePosition && !m_isOverrideFirstPosition) return;
    const engine::Vec3 position = Owner().Local().m_position;
    // A position equal to our own last result means the animator wrote nothing. Start at x 100
    // with a relative offset of 20: the result is 120, and reading that back as an offset would
    // give 220 a frame later.
    if (position != m_combinedPosition) m_animatedPosition = position;
    const float travelled = m_animStarted ? engine::Clamp01(m_currentClipTime) : 0;
    // The override travels with the clip: from x 0 to 200 at clip time 0.25 gives 50. Before the
    // state has begun, it holds the start position.
    m_combinedPosition = m_isRelativePosition ? m_animatedPosition + m_startPosition
                                              : glm::mix(m_startPosition, m_animatedPosition, travelled);
    Owner().SetLocalPosition(*m_combinedPosition);
}

} // namespace VXCore
