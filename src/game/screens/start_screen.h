#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/screens/screen.h"

/// What the player sees between fights. As it appears it offers whatever the last fight has earned.
class StartScreen : public UI::Screen {
public:
    static constexpr std::string_view START_OUT_ANIM = "StartOut";

    /// The play button.
    void StartGame();

    engine::Ref<engine::ui::Text> m_levelText;
    /// Where an ambient cross-promotion may appear.
    engine::Ref<engine::Object> m_ambientContainer;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetVisible(bool visible);
    static void OfferRewards();

    bool m_started = false;
    engine::Ref<engine::ui::Group> m_canvasGroup;
};
