#pragma once

#include <memory>

#include "core/haptics/haptics_base.h"
#include "engine/scene/component.h"

namespace VXHaptics {

/// Gives vibration pulses when asked, and one for every press on a control.
class HapticsManager : public engine::Component {
public:
    using HapticType = VXHaptics::HapticType;

    /// A control with this tag is pressed without a pulse.
    static constexpr auto DONT_TRIGGER_TAG = "DontTriggerHaptic";

    void Initialise();

    bool Supported() const { return m_supported; }
    /// The player's saved switch.
    bool Enabled() const;
    void SetEnabled(bool enabled); // NOLINT(bugprone-derived-method-shadowing-base-method)

    void Trigger(HapticType type);
    /// Pulses with random gaps of up to `timeBetweenHapticsBurst` seconds.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime);

private:
    void OnFrame() override;
    engine::Routine Burst(int pulses, float longestGap, HapticType type, bool useRealTime);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
};

} // namespace VXHaptics
