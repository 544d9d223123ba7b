#pragma once

#include "core/haptics/haptic_type.h"

namespace VXHaptics {

/// The device's side of haptics.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    virtual bool IsSupported() const = 0;
    virtual void Trigger(HapticType type) = 0;
};

} // namespace VXHaptics
