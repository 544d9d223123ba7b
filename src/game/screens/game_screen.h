#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/screens/screen.h"

/// What lies over a fight: the castle label and a ripple where the player touches.
class GameScreen : public UI::Screen {
public:
    static constexpr std::string_view ANIM_TOUCH = "Touch";

    /// `hideItems` leaves the screen bare, for while the next level is built.
    void Config(bool hideItems);

    engine::Ref<engine::ui::Text> m_levelNumberText;
    /// Anchored at the canvas's centre.
    engine::Ref<VXCore::UIAnimator> m_touchInputPS;
    std::vector<engine::Ref<engine::Object>> m_objectsToHide;

private:
    void OnFrame() override;

    engine::Ref<engine::ui::Canvas> m_gameplayCanvas;
};

/// "CASTLE 4", for the level in play.
std::string CastleLabel();
