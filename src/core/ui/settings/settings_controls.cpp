/*
 * Small components around the settings: one opens the pop-up, one opens the publishing link, one
 * plays a click for pressed buttons and one poses a sound toggle. They share no state and ask the
 * services afresh at each call.
 */
#include "core/ui/settings/settings_controls.h"

#include "core/audio/audio_sound_list.h"
#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/ui/settings/pop_up_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "platform/platform.h"

namespace VXUserInterface {

void SettingsButton::OnPress() {
    VXCore::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PATH);
}

std::string PublishButton::GetURL() {
    return VXCore::Keystone::Instance().GameSettings().GetPublishingLink();
}

void PublishButton::OnPublishPressed() {
    Vexlin::SendEvent(VXAnalytics::Events::SETTINGS_PUBLISH_PRESSED);
    platform::Get().m_urls.Open(GetURL());
}

void PublishButton::OnStart() {
    if (GetURL().empty()) Owner().SetActive(false);
}

void AudioAutoButton::OnLateFrame() {
    engine::World& world = engine::World::Get();
    if (!world.m_pointer.m_pressed || !VXCore::Keystone::Instance().Audio().SFXEnabled()) return;
    const engine::Object* selected = world.Use<engine::ui::UiSystem>().Selected();
    // A press with nothing selected stays silent, as does one on an object without a Button or
    // with the opt-out tag.
    if (!selected || !selected->Get<engine::ui::Button>() || selected->m_tag == DONT_TRIGGER_AUTO_SOUND_TAG) return;
    Vexlin::PlayOneShotSFX(Vexlin::Sounds().AutoButton);
}

bool AudioEnabledChecker::CheckIsEnabled() {
    // This is the game settings' value, not the SFXEnabled switch that PopUpSettings flips.
    return VXCore::Keystone::Instance().GameSettings().GetAudioEnabled();
}

void AudioEnabledChecker::OnCreate() {
    m_soundUiAnimator->PlayAnimation(CheckIsEnabled() ? PopUpSettings::ANIM_ON : PopUpSettings::ANIM_OFF);
}

} // namespace VXUserInterface
