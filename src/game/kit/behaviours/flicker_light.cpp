/*
 * Moves a light's intensity to a target in equal physics steps, then draws a new random target.
 * The first target is 1, approached from the light's own intensity.
 */
#include "game/kit/behaviours/flicker_light.h"

#include "engine/scene/world.h"
#include "platform/platform.h"

void FlickerLight::OnStart() {
    _lt = Owner().Get<engine::Light>();
    _lastIntensity = _lt->m_intensity;
    OnPhysicsStep();
}

void FlickerLight::OnPhysicsStep() {
    _timePassed += engine::Time().m_physicsStep;
    _lt->m_intensity = glm::mix(_lastIntensity, _targetIntensity, engine::Clamp01(_timePassed / AccelerateTime));
    if (std::abs(_lt->m_intensity - _targetIntensity) >= Tolerance) return;
    _lastIntensity = _lt->m_intensity;
    _targetIntensity = platform::Rng().Range(MinLightIntensity, MaxLightIntensity);
    // Restarting the clock makes the next move begin at the intensity just reached.
    _timePassed = 0;
}
