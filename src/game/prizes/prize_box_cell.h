/*
 * Ties a chest's parts on screen to the box that deals its prize.
 */
#pragma once

#include <string_view>

#include "core/ui/ui_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Only declared, since the box's header includes this one and the two would otherwise include each
// other.
class PopUpPrizeBox;

/// One chest of the prize box. What it holds is only decided when it is opened.
class PrizeBoxCell : public engine::Component {
public:
    static constexpr std::string_view ANIM_DEFAULT = "PrizeChestCell-Default";
    static constexpr std::string_view ANIM_IDLE_SHAKE = "PrizeChestCell-IdleShake";
    static constexpr std::string_view ANIM_CHEST_OPEN = "PrizeChestCell-ChestOpen";
    static constexpr std::string_view ANIM_TOP_PRIZE_OPEN = "PrizeChestCell-TopPrizeOpen";

    engine::Ref<VXCore::UIAnimator> m_anim;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Text> m_prizeAmount;
    // Gets a bitmap only for a top prize; coins go to m_prizeAmount.
    engine::Ref<engine::ui::Image> m_prizeImage;

    void Config(PopUpPrizeBox& parent);
    void OnPress();
    void Wiggle();

private:
    bool m_isOpen = false;
    // Empty until Config, and presses do nothing until then.
    engine::Ref<PopUpPrizeBox> m_parent;
};
