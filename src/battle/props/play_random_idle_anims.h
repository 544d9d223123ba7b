#pragma once

#include <vector>

#include "engine/animation/animator.h"

/// Eases its animator's "IdleBlend" to the next idle of a sequence each time that the clip loops.
class PlayRandomIdleAnims : public engine::Component {
public:
    /// The blend runs from 0 for the first of them to 1 for the last.
    int m_numIdleAnims = 6;
    std::vector<int> m_idleSequence;
    float m_lerpSpeed = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Routine FollowSequence();

    engine::Ref<engine::Animator> m_animator;
    float m_interpolator = 0;
    float m_target = 0;
};
