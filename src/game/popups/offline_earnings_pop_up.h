#pragma once

#include <memory>
#include <string>

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"
#include "game/progress/coin_format.h"
#include "game/widgets/video_earnings_buttons.h"
#include "settings/game_settings.h"

/// Pays the coins that the army earned while the player was away.
class OfflineEarningsPopUp : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/Popups/OfflineEarningsPopUp";

    static bool IsShowing() { return s_showing && !s_showing->IsClosing(); }

    engine::Ref<engine::ui::Text> m_amountUI;
    std::string m_earnedAmountFormat = GROUPED_BY_THOUSANDS;
    std::string m_symbol = "$";
    engine::Ref<VideoEarningsButtons> m_earningsButtons;
    /// Shown in place of the earnings buttons when there are no settings for them.
    engine::Ref<engine::Object> m_continueButton;

    /// Only whole minutes pay.
    void Configure(int secondsAway, float coinsPerMinute,
                   const std::shared_ptr<VXGameSettings::VideoRewardButtonSettings>& buttonSettings);
    /// Pays the plain amount and closes.
    void OnContinueButtonPressed();

private:
    void OnCreate() override { s_showing = this; }

    static inline engine::Ref<OfflineEarningsPopUp> s_showing;

    int m_amount = 0;
};
