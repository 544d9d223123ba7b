/*
 * Drives the settings pop-up. On start it poses both toggles from the audio and haptics services;
 * a toggle press flips the service's value, reads it back and hands it to ShowToggled, which
 * reports, animates and sounds it. The pop-up keeps no copy of these options, so the services
 * remain the one source. Mail and purchase restoring first look at airplane mode and show the info
 * pop-up when it is on.
 */
#include "core/ui/settings/pop_up_settings.h"

#include "core/audio/audio_sound_list.h"
#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "platform/platform.h"

namespace VXUserInterface {
namespace {

const VXCore::Keystone& Services() {
    return VXCore::Keystone::Instance();
}

void PlayButtonSound(bool positive) {
    Vexlin::PlaySFX(positive ? Vexlin::Sounds().ButtonPositive : Vexlin::Sounds().ButtonNegative);
}

// Call it after the service has been changed, since `on` is the new state. It plays the slide
// states, whereas OnStart uses ANIM_ON and ANIM_OFF for a state that has not just changed.
void ShowToggled(VXCore::UIAnimator& toggle, const std::string& eventName, bool on) {
    Services().Analytics().SendEvent(eventName, VXAnalytics::Params::STATUS,
                                     std::string(on ? VXAnalytics::ParamValues::ON : VXAnalytics::ParamValues::OFF));
    toggle.PlayAnimation(on ? PopUpSettings::ANIM_SLIDEON : PopUpSettings::ANIM_SLIDEOFF);
    PlayButtonSound(on);
}

} // namespace

void PopUpSettings::OnStart() {
    m_restorePurchasesButton->SetActive(false);
    m_soundToggle->PlayAnimation(Services().Audio().SFXEnabled() ? ANIM_ON : ANIM_OFF);
    m_hapticToggleGroup->SetActive(Services().Haptics().GetSupported());
    m_hapticToggle->PlayAnimation(Services().Haptics().GetEnabled() ? ANIM_ON : ANIM_OFF);
    Vexlin::SendEvent(VXAnalytics::Events::SETTINGS_PRESSED);
    PlayButtonSound(true);
}

void PopUpSettings::OnSoundTogglePressed() {
    const auto& audio = Services().Audio();
    audio.SetSFXEnabled(!audio.SFXEnabled());
    ShowToggled(*m_soundToggle, VXAnalytics::Events::SOUND_TOGGLED, audio.SFXEnabled());
}

void PopUpSettings::OnHapticTogglePressed() {
    const auto& haptics = Services().Haptics();
    haptics.SetEnabled(!haptics.GetEnabled());
    ShowToggled(*m_hapticToggle, VXAnalytics::Events::HAPTIC_TOGGLED, haptics.GetEnabled());
}

void PopUpSettings::OnClosePressed() {
    Close();
    PlayButtonSound(false);
}

void PopUpSettings::OnEmailPressed() {
    const bool online = !Vexlin::IsInAirplaneMode();
    online ? CreateEmail() : Vexlin::ShowPopUpInfo();
    PlayButtonSound(online);
}

void PopUpSettings::OnRestorePurchases() {
    if (Vexlin::IsInAirplaneMode()) return Vexlin::ShowPopUpInfo();
    Services().Market().RestorePurchases({});
    PlayButtonSound(true);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    platform::Get().m_urls.Open(Services().GameSettings().GetPrivacyPolicyLink());
}

void PopUpSettings::CreateEmail() {
    // The game's name is itself a localised text, passed as an argument to the subject's text.
    const auto subject =
        Vexlin::GetLocalisedText("SettingsScreen.EmailSubject", Vexlin::GetLocalisedText("Generic.GameName"));
    const auto body = Vexlin::GetLocalisedText("SettingsScreen.EmailBody", Services().Server().GetPlayerID());
    // The recipient goes in unescaped, because MyEscapeURL would turn an "@" into %40.
    platform::Get().m_urls.Open(fmt::format("mailto:{}?subject={}&body={}",
                                            Vexlin::GetLocalisedText("SettingsScreen.EmailRecipient"),
                                            MyEscapeURL(subject), MyEscapeURL(body)));
}

// Works on bytes, not characters: a space becomes %20, and the two UTF-8 bytes of "é" become
// %c3%a9. Escaping "&" keeps text from starting a new field of the link.
std::string PopUpSettings::MyEscapeURL(std::string_view url) {
    constexpr std::string_view RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char character : url) {
        // Where char is signed, a byte above 127 would be negative and be written with a minus
        // sign without this cast.
        const auto byte = static_cast<uint8_t>(character);
        const bool plain = byte > ' ' && byte <= '~' && RESERVED.find(character) == RESERVED.npos;
        escaped += plain ? std::string(1, character) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

} // namespace VXUserInterface
