#pragma once

#include "core/haptics/haptics_base.h"
#include "platform/phone.h"
#include "platform/platform.h"

namespace VXHaptics {

/// Gives every kind of pulse as the system's key-press feedback.
class HapticsAndroid : public HapticsBase {
public:
    bool IsSupported() const override { return platform::Get().m_device.m_memoryMb >= MIN_MEMORY_MB; }
    void Trigger(HapticType /*type*/) override { platform::phone::PerformVirtualKeyFeedback(); }

private:
    static constexpr int MIN_MEMORY_MB = 1024;
};

} // namespace VXHaptics
