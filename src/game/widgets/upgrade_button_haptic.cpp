#include "game/widgets/upgrade_button_haptic.h"

#include "battle/gameplay_events.h"
#include "engine/scene/time.h"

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
    if (m_vfx) m_effects.push_back({engine::Instantiate(m_vfx, &Owner()), engine::Time().m_now + VFX_DESTORY_TIME});
    Vexlin::TriggerHaptics(m_hapticType);
}

// A routine would end when the screen hides, and leave its effect behind.
void UpgradeButtonHaptic::OnFrame() {
    while (!m_effects.empty() && m_effects.front().m_endsAt <= engine::Time().m_now) {
        if (m_effects.front().m_object) m_effects.front().m_object->Destroy();
        m_effects.erase(m_effects.begin());
    }
}
