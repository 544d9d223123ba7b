#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace VXCore {

/// Plays the named states of an `engine::Animator` and tells the caller when one has ended.
class UIAnimator : public BaseBehaviour {
public:
    struct UIAnimState {
        std::string animationName;
        /// The animated position is an offset from where the object was when the state began.
        bool isPositionRelative = false;
        /// The object travels from where it was to the animated position over the state's run.
        bool overrideFirstPosition = false;

        int GetAnimNameHash() const;
    };

    /// Plays a known state from the normalised `startTime`, dropping any pending callback. False when nothing
    /// was started, in which case `onFinished` is never called.
    bool PlayAnimation(std::string_view animationName, engine::Action onFinished = {}, float startTime = 0,
                       bool checkIsPlayingFirst = false);
    /// Delivers the pending callback now; a clip's event may call it early.
    void AnimationFinished() { engine::CallOnce(m_animFinishedCallback); }

    bool HasAnimationStateWithName(std::string_view name) const { return GetAnimStateFromAnimationName(name); }
    const UIAnimState* GetAnimStateFromAnimationName(std::string_view name) const;
    const UIAnimState* GetAnimStateFromAnimationNameHash(int hash) const;
    /// Empty when no state is active.
    std::string GetCurrentAnim() const { return m_activeUIAnimState ? m_activeUIAnimState->animationName : ""; }
    const std::vector<UIAnimState>& GetAnimationList() const { return m_animStates; }
    void AddState(std::string name);
    void ChangeAnimaState(int index, std::string animationName);

    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    void SetAnimator(engine::Animator* animator);
    engine::Animator* GetAnimator() const;

    std::vector<UIAnimState> m_animStates;
    /// When unset, the one on the same object.
    engine::Ref<engine::Animator> m_animator;
    /// Advances the animator once before the first frame, so that the first picture is already posed.
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void SetupNewActiveAnimState(const UIAnimState& state);
    void UpdateAnimFinished();
    void UpdateAnimStarted();
    bool IsActiveStateCurrent() const;
    void TakePositionFlags(const UIAnimState& state);

    engine::Vec3 m_startPosition{0};
    /// What the animator last wrote, and what was made of it; a state may have no position track.
    engine::Vec3 m_animatedPosition{0};
    std::optional<engine::Vec3> m_combinedPosition;
    bool m_animStarted = false;
    engine::Action m_animFinishedCallback;
    std::optional<UIAnimState> m_activeUIAnimState;
    std::optional<UIAnimState> m_incomingUIAnimState;
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
};

} // namespace VXCore
