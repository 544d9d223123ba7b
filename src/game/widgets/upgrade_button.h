#pragma once

#include <cstdint>
#include <string>

#include "core/ui/ui_animator.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// Sells one upgrade for coins; or for a video, once the player has often been unable to afford it.
class UpgradeButton : public engine::Component {
public:
    static constexpr std::string_view ANIM_DEFAULT = "Default";
    static constexpr std::string_view ANIM_VIDEOREWARD = "VideoReward";
    static constexpr std::string_view ANIM_DISABLED = "Disabled";
    static constexpr std::string_view ANIM_MAX = "Max";
    static constexpr std::string_view ANIM_PRESS = "Press";
    /// A press this many seconds after the last one is the second half of a double tap, and buys nothing.
    static constexpr double DOUBLE_TAP_TIME = 0.15;

    void OnPressed();
    void UpdateUI();
    void OnReEnable() { UpdateUI(); }
    void PlayPressAnim();
    bool IsAtLevelCap() const;
    bool HasAnimations() const { return static_cast<bool>(m_uiAnimator); }
    bool OffersVideo() const { return m_costType == CostType::VIDEO; }

    /// The upgrade's name.
    std::string m_type;
    /// With "{0}" for the level; a localisation key when the upgrades are localised.
    std::string m_levelString = "Level {0}";
    /// Empty means "#,##0".
    std::string m_costValueFormat;
    engine::Ref<engine::ui::Text> m_cost;
    engine::Ref<engine::ui::Text> m_name;
    engine::Ref<engine::ui::Button> m_button;
    // These may be absent.
    engine::Ref<engine::ui::Text> m_level;
    engine::Ref<engine::ui::Text> m_value;
    engine::Ref<engine::Object> m_FTUEUpgradeArrow;
    engine::Ref<VXCore::UIAnimator> m_uiAnimator;
    engine::Template m_onPressVFX;

private:
    enum class CostType { MONEY, VIDEO };

    void OnCreate() override;
    void OnStart() override;

    void SetUpVideoOffer();
    void UpdateHintArrow();
    void BuyWithCoins();
    void BuyWithVideo();
    void SetMaxLevelVisual();
    void SetToDefaultState();
    void Play(std::string_view state);
    void SpawnPressVFX();

    int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
    double m_deafUntil = 0;
};
