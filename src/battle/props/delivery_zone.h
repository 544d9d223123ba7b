/*
 * Gives a delivered item its end point and its feedback: the flight reads the bin's position as it
 * starts and pulses the bin as it ends.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"

/// Takes in the carried items that touch it.
class DeliveryZone : public engine::Component {
public:
    engine::Vec3 BinPosition() const { return m_bin->Position(); }

    void PulseBin() const {
        // Animator and effect may each be missing, but the effect needs the bin.
        if (m_binAnimator) m_binAnimator->Play("pulse");
        if (m_receivedItemParticleEffect) engine::Instantiate(m_receivedItemParticleEffect, nullptr, {BinPosition()});
    }

    engine::Ref<engine::Object> m_bin;
    engine::Ref<engine::Animator> m_binAnimator;
    engine::Template m_receivedItemParticleEffect;
};
