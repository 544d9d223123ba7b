/*
 * Passes each haptics call on to the HapticsManager, or does nothing when none is set. The queries
 * then answer false, and a change to the player's switch is dropped, not remembered for a later
 * manager.
 */
#include "core/facade/haptics_access.h"

#include "core/haptics/haptics_manager.h"

namespace VXCore {

using VXHaptics::HapticType;

void HapticsAccess::Trigger(HapticType hapticType) const {
    if (m_hapticsManager) m_hapticsManager->Trigger(hapticType);
}

void HapticsAccess::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                 bool useRealTime) const {
    if (!m_hapticsManager) return;
    m_hapticsManager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
}

bool HapticsAccess::GetSupported() const {
    // False also before the manager's Initialise has run.
    return m_hapticsManager && m_hapticsManager->Supported();
}

bool HapticsAccess::GetEnabled() const {
    return m_hapticsManager && m_hapticsManager->Enabled();
}

void HapticsAccess::SetEnabled(bool enabled) const {
    if (m_hapticsManager) m_hapticsManager->SetEnabled(enabled);
}

} // namespace VXCore
