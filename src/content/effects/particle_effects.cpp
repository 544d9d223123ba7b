/*
 * Puts the battle's bursts together from the shared particle settings. The dust's system sits on
 * the root beside its PoolTimer, while the drop-in puff plays through children and the death
 * effects wait as inactive children.
 */
#include "battle/feedback/pool_timer.h"
#include "content/effects/battle_effects.h"
#include "content/effects/particles.h"

namespace content {

using namespace engine;

void BuildDust(Object& root) {
    root.Add<PoolTimer>().m_particle = root.Add<ParticleSystem>(particles::Puff(7, 0.3f));
}

void BuildDropInPuff(Object& root) {
    ParticleSettings puff = particles::Puff(18, 0.4f);
    // Starts the dust in a wide, flat disc at the ground instead of a ball.
    puff.m_startRadii = {0.6f, 0.05f, 0.6f};
    puff.m_speed = {3, 6};
    puff.m_spread = 100;
    particles::AddPlaying(root, puff);
    particles::AddPlaying(root, particles::Stars(6));
}

std::vector<Ref<Object>> AddDeathEffects(Object& parent) {
    std::vector<Ref<Object>> effects;
    for (const ParticleSettings& settings : {particles::Confetti(), particles::Streamers(), particles::Stars(8)}) {
        Object& effect = parent.AddChild("DeathEffect");
        // Must come before the system is added, since m_playOnEnable would otherwise set it off at
        // once.
        effect.SetActive(false);
        effect.Add<ParticleSystem>(settings).m_settings.m_playOnEnable = true;
        effects.emplace_back(effect);
    }
    return effects;
}

} // namespace content
