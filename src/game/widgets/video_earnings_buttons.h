#pragma once

#include <cstdint>
#include <functional>

#include "core/ui/ui_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "settings/records/ad_records.h"

/// The choice of how to take a reward: collect it, or double or triple it with a video. The owner pays.
class VideoEarningsButtons : public engine::Component {
public:
    /// The value is the multiplier.
    enum class ButtonTypePressed { NONE, COLLECT, DOUBLE, TRIPLE };
    using ClickCallback = std::function<void(ButtonTypePressed)>;
    /// After a video it runs when the row and its owner may be long gone, so it must hold what it needs by value.
    using SuccessCallback = std::function<void(ButtonTypePressed, int multiplier)>;

    struct ButtonConfig {
        void SetActive(bool active) const { m_visual->SetActive(active); }
        void SetButtonInteractable(bool interactable) const { m_button->m_interactable = interactable; }
        void SetButtonText(std::string text) const { m_text->m_text = std::move(text); }
        void PlayAnimation(std::string_view name) const { m_anim->PlayAnimation(name); }

        engine::Ref<VXCore::UIAnimator> m_anim;
        engine::Ref<engine::ui::Text> m_text;
        engine::Ref<engine::ui::Button> m_button;
        engine::Ref<engine::Object> m_visual;
    };

    /// A `claimDelayOverrideSeconds` above 0 takes the place of the settings' delay of the collect button.
    void Config(int64_t amount, const VXGameSettings::VideoRewardButtonSettings& settings,
                ClickCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple,
                engine::Action onAdFailed = {}, float claimDelayOverrideSeconds = -1);
    /// Texts already shown stay.
    void UpdateAmount(int64_t amount) { m_amount = amount; }

    void OnCollectPressed() { OnButtonPressed(ButtonTypePressed::COLLECT); }
    void OnDoublePressed() { OnVideoPressed(ButtonTypePressed::DOUBLE); }
    void OnTriplePressed() { OnVideoPressed(ButtonTypePressed::TRIPLE); }
    /// Acts on the first press since `Config` only.
    void OnButtonPressed(ButtonTypePressed type);
    bool HasBeenPressed() const { return m_rewardPressed != ButtonTypePressed::NONE; }
    /// Whether that button's video can play now. When it cannot, the information pop-up says why.
    bool CheckVideo(ButtonTypePressed type) const;

    static bool HasInternetConnection();
    static bool CanShowReardAd(const std::string& location);
    int GetNumberOfTimesIgnoredDouble() const;
    void ResetIgnoreCount() const;

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;

private:
    void OnCreate() override;

    engine::Routine OfferVideoAfter(float seconds, bool forceTriple);
    engine::Routine ShowCollectAfter(float seconds);
    void ShowVideoOnOffer();
    void OnVideoPressed(ButtonTypePressed type);
    /// The localised label of `key` with the amount in it.
    std::string AmountText(const std::string& key) const;
    std::string Location(ButtonTypePressed type) const;

    int64_t m_amount = 0;
    ButtonTypePressed m_rewardPressed = ButtonTypePressed::NONE;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::NONE;
    SuccessCallback m_videoSuccess;
    engine::Action m_onAdFailed;
    ClickCallback m_onButtonClicked;
    VXGameSettings::VideoRewardButtonSettings m_settings;
};
