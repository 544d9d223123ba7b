#pragma once

#include "core/ui/ui_animator.h"

namespace UI {

enum class ScreenID {
    NONE,
    START_SCREEN,
    GAMEPLAY_SCREEN,
    SHOP_SCREEN,
    CHALLENGES_SCREEN,
    ENDLESS_CUP_SELECTION_SCREEN,
    CHALLENGES_MAP_SCREEN,
    XP_REWARD_SCREEN,
    RESULT_SCREEN,
    MULTIPLAYER_LOBBY,
    MULTIPLAYER_GAMEPLAY_SCREEN,
    MULTIPLAYER_GAMEOVER_SCREEN,
    NUM
};

/// The base of every full screen on the `ScreenManager`'s stack.
class Screen : public engine::Component {
public:
    ScreenID GetScreenID() const { return m_screenID; }

    // Both pop the stack.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();

    ScreenID m_screenID = ScreenID::NONE;
    engine::Ref<VXCore::UIAnimator> m_uiAnimator;
};

} // namespace UI
