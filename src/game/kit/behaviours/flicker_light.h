#pragma once

#include "engine/render/light.h"

/// Makes the light of its object wander between random intensities.
class FlickerLight : public engine::Component {
public:
    static constexpr float Tolerance = 0.0001f;

    float MinLightIntensity = 0.5f;
    float MaxLightIntensity = 2.3f;
    /// Seconds to reach each new intensity.
    float AccelerateTime = 0.15f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::Light> _lt;
    float _targetIntensity = 1;
    float _lastIntensity = 1;
    float _timePassed = 0;
};
