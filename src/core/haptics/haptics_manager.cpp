/*
 * Turns requests, bursts and button presses into pulses on the device. All three end in Trigger,
 * the one place that checks both device support and the player's saved switch.
 */
#include "core/haptics/haptics_manager.h"

#include "core/facade/vexlin.h"
#include "core/haptics/haptics_android.h"
#include "core/save/service_buckets.h"
#include "core/utils/time_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace VXHaptics {

void HapticsManager::Initialise() {
    m_haptics = std::make_unique<HapticsAndroid>();
    // Asked once and kept. Until then m_supported is false, which also keeps Trigger off the null
    // m_haptics.
    m_supported = m_haptics->IsSupported();
}

bool HapticsManager::Enabled() const {
    return Vexlin::GetBool(VXCore::BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetEnabled(bool enabled) {
    Vexlin::SetBool(VXCore::BucketHaptic::HAPTIC_ENABLED, enabled);
}

void HapticsManager::Trigger(HapticType type) {
    if (m_supported && Enabled()) m_haptics->Trigger(type);
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime) {
    Run(Burst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime));
}

engine::Routine HapticsManager::Burst(int pulses, float longestGap, HapticType type, bool useRealTime) {
    platform::Random random(VXCore::TimeUtils::GetEpochTimeMills());
    for (int i = 0; i < pulses; ++i) {
        // Checks the switch anew for each pulse, so switching haptics off silences the rest of a
        // running burst.
        Trigger(type);
        // With a longest gap of 0.1 and a draw of 0.5 the wait is 0.05 seconds.
        const float gap = longestGap * random.Value();
        const engine::Wait wait = useRealTime ? engine::RealSeconds(gap) : engine::Seconds(gap);
        co_await wait;
    }
}

void HapticsManager::OnFrame() {
    engine::World& world = engine::World::Get();
    if (!world.m_pointer.m_pressed) return;
    const engine::Object* selected = world.Use<engine::ui::UiSystem>().Selected();
    if (selected && selected->Get<engine::ui::Button>() && selected->m_tag != DONT_TRIGGER_TAG) {
        Trigger(HapticType::SELECTION);
    }
}

} // namespace VXHaptics
