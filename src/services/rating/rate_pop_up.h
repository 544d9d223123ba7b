#pragma once

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"

namespace VXRating {

/// Asks for stars. Enough of them lead to the store page, and fewer to a feedback mail.
class RatePopUp : public VXCore::PopUpBase {
public:
    static constexpr float STAR_DELAY = 0.1f;
    /// How long the player may still change a low rating.
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;
    static constexpr auto STAR_EMPTY = "Empty";
    static constexpr auto STAR_FILLED = "FilledIn";

    /// `number` counts from 1.
    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();
    /// False when the page could not be opened.
    bool OpenReviewPage();
    static void LeaveFeedback();

    std::vector<engine::Ref<VXCore::UIAnimator>> m_stars;
    engine::Ref<engine::ui::Text> m_title;
    engine::Ref<engine::ui::Text> m_content;
    engine::Ref<engine::ui::Text> m_buttonText;
    engine::Ref<engine::Object> m_button;
    /// Blocks input while the store page opens.
    engine::Ref<engine::Object> m_lockInputLayer;

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    bool IsHighRating() const;
    engine::Routine FillStar(int index);
    engine::Routine SettleLowRating();
    void Settle(const char* buttonKey);
    void UnlockAndClose();

    int m_rating = 0;
    bool m_rated = false;
    bool m_leftFeedback = false;
    engine::RoutineHandle m_showButtonsRoutine;
};

/// A plain prompt with no stars.
class RatingPopUp : public VXCore::PopUpBase {
public:
    void OnNotNowPressed() { Close(); }
    void OnRatePressed();
};

} // namespace VXRating
