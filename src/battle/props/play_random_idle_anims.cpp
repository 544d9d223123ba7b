/*
 * A routine walks the sequence from a random start and sets the blend's target, while the frame
 * update moves the blend towards it at a limited speed.
 */
#include "battle/props/play_random_idle_anims.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "platform/platform.h"

void PlayRandomIdleAnims::OnStart() {
    m_animator = Owner().Get<engine::Animator>();
    if (!m_idleSequence.empty() && m_numIdleAnims > 1) Run(FollowSequence());
}

void PlayRandomIdleAnims::OnFrame() {
    const float reach = m_lerpSpeed * engine::Time().m_delta;
    m_interpolator = std::clamp(m_target, m_interpolator - reach, m_interpolator + reach);
    m_animator->SetFloat("IdleBlend", m_interpolator);
}

engine::Routine PlayRandomIdleAnims::FollowSequence() {
    const int count = static_cast<int>(m_idleSequence.size());
    for (int index = platform::Rng().Range(0, count);; index = (index + 1) % count) {
        // With 6 idles, number 3 gives 3 / 5 = 0.6; `OnStart` runs this only for more than one
        // idle, so the divisor is never 0.
        m_target = static_cast<float>(m_idleSequence[index]) / (m_numIdleAnims - 1);
        float phase;
        do {
            // A fall in phase, say from 0.98 to 0.01, means that the clip has looped.
            phase = glm::fract(m_animator->NormalisedTime());
            co_await engine::NextFrame();
        } while (glm::fract(m_animator->NormalisedTime()) >= phase);
    }
}
