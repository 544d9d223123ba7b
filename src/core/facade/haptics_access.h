#pragma once

#include "core/haptics/haptic_type.h"
#include "engine/scene/ref.h"

namespace VXHaptics {
class HapticsManager;
}

namespace VXCore {

/// With no manager haptics are unsupported.
struct HapticsAccess {
    void Trigger(VXHaptics::HapticType hapticType) const;
    /// Pulses with random gaps of up to `timeBetweenHapticsBurst` seconds.
    void TriggerBurst(int hapticBurstAmount = 15, float timeBetweenHapticsBurst = 0.1f,
                      VXHaptics::HapticType hapticType = VXHaptics::HapticType::MEDIUM, bool useRealTime = false) const;
    bool GetSupported() const;
    bool GetEnabled() const;
    void SetEnabled(bool enabled) const;

    engine::Ref<VXHaptics::HapticsManager> m_hapticsManager;
};

} // namespace VXCore
