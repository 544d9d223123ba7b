#pragma once

#include <string_view>

#include "core/ui/ui_animator.h"

/// One key of the prize box, or of the results screen's row.
class PrizeBoxKeyCell : public engine::Component {
public:
    static constexpr std::string_view ANIM_AWARDED = "PrizeChest-KeyAwarded";
    static constexpr std::string_view ANIM_LOCKED = "PrizeChest-KeyLocked";
    static constexpr std::string_view ANIM_UNLOCKED = "PrizeChest-KeyUnlocked";

    engine::Ref<VXCore::UIAnimator> m_anim;
    /// What a used key loses; its socket stays.
    engine::Ref<engine::Object> m_icon;

    void UseKey() { m_icon->SetActive(false); }
    void ShowKey() { m_icon->SetActive(true); }
    void PlayLockedAnim() { m_anim->PlayAnimation(ANIM_LOCKED); }
    void PlayUnlockedAnim() { m_anim->PlayAnimation(ANIM_UNLOCKED); }
    /// `callback` runs when the key has landed, or at once when it cannot be shown.
    void PlayRewardedAnim(engine::Action callback);
};
