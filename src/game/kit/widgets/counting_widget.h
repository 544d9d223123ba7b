#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace VXGameplay {

/// The base of a widget whose number counts towards each new value in ever smaller steps.
class CountingWidget : public engine::Component {
public:
    /// A new target first completes any count in progress.
    void SetValue(int64_t newValue, bool animate);

    /// A step covers the distance left divided by this, but at least 1.
    int m_valueInterpSpeed = 4;
    /// Seconds between steps.
    float m_valueDelay = 0.03f;

private:
    virtual void Show(int64_t value) = 0;

    void OnEnable() override { Run(Count()); }
    void OnDisable() override { StopAllRoutines(); }
    engine::Routine Count();

    int64_t m_value = 0;
    /// The number shown.
    int64_t m_followValue = 0;
};

} // namespace VXGameplay
