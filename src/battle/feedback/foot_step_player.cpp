/*
 * Starts a random soldier footstep clip while a count shared by all players is below this player's
 * own limit; whichever player's timer runs out sets that count back to zero.
 */
#include "battle/feedback/foot_step_player.h"

#include "core/facade/vexlin.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace {

engine::PerRun<int> s_numFootsteps;

} // namespace

void FootStepPlayer::TryPlayFootStep() {
    if (*s_numFootsteps >= m_maxNumFootSteps) return;
    m_footStepSource->m_clip = VXAudio::RandomClip(Vexlin::Sounds().SoldierFootsteps).audioClip;
    m_footStepSource->Play();
    ++*s_numFootsteps;
}

void FootStepPlayer::OnFrame() {
    m_footStepTimer -= engine::Time().m_delta;
    if (m_footStepTimer > 0) return;
    m_footStepTimer = m_timeframe;
    *s_numFootsteps = 0;
}
