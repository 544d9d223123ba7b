#pragma once

#include "engine/render/particle_system.h"

/// Gives a dust puff back to the pool once it has faded, after every use.
class PoolTimer : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 4;

    engine::Ref<engine::ParticleSystem> m_particle;

private:
    void OnEnable() override { Run(ReturnWhenFaded()); }
    engine::Routine ReturnWhenFaded();
};
