/*
 * A press builds the effect, if one is set, removes it after a second and triggers the pulse; the
 * zoom-in event switches the children off.
 */
#include "game/widgets/upgrade_button_haptic.h"

#include "battle/gameplay_events.h"
#include "game/kit/behaviours/life_timers.h"

namespace {

/// Seconds.
constexpr int VFX_DESTORY_TIME = 1;

} // namespace

void UpgradeButtonHaptic::OnCreate() {
    GameplayEvents::UpgradeZoomInStart.Subscribe(*this, [this] {
        for (engine::Object* child : Owner().Children()) child->SetActive(false);
    });
}

void UpgradeButtonHaptic::OnPress() {
    if (m_vfx) VXGameplay::DestroyAfter(engine::Instantiate(m_vfx, &Owner()), VFX_DESTORY_TIME);
    Vexlin::TriggerHaptics(m_hapticType);
}
