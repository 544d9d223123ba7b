#pragma once

#include <string>

#include "core/ui/pop_up_base.h"

namespace VXUserInterface {

/// The player's options: sound, haptics, feedback and the privacy policy.
class PopUpSettings : public VXCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpSettings";
    // The states of a toggle.
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";

    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    void OnClosePressed();
    void OnEmailPressed();
    void OnRestorePurchases();
    void OnPrivacyPolicyPressed();

    /// Percent-encodes text for a mailto link.
    static std::string MyEscapeURL(std::string_view url);

    engine::Ref<engine::Object> m_restorePurchasesButton;
    engine::Ref<VXCore::UIAnimator> m_soundToggle;
    engine::Ref<engine::Object> m_hapticToggleGroup;
    engine::Ref<VXCore::UIAnimator> m_hapticToggle;
    engine::Ref<engine::Object> m_feedbackButton;
    engine::Ref<engine::Object> m_privacyPolicyButton;

private:
    void OnStart() override;
    static void CreateEmail();
};

} // namespace VXUserInterface
