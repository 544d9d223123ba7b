/*
 * Turns a star rating into a visit to the store page or a feedback mail. OnStarPressed redraws the
 * stars and picks the text, then Settle freezes the rating and shows the confirm button, hidden
 * until then. A high rating settles at once, a low one after a delay in which another press can
 * still change it. OnConfirmPressed acts on the settled rating.
 */
#include "services/rating/rate_pop_up.h"

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/ui/settings/pop_up_settings.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

namespace VXRating {
namespace {

constexpr auto TEXT_TITLE = "RatingWidget.Title";
constexpr auto TEXT_GAMENAME = "Generic.GameName";
constexpr auto TEXT_PLEASERATE = "RatingWidget.PleaseRate";
constexpr auto TEXT_FEEDBACK = "RatingWidget.Feedback";
constexpr auto TEXT_RATE = "RatingWidget.Rate";
constexpr auto RATING_LOW = "RatingWidget.Low";
constexpr auto RATING_HIGH = "RatingWidget.HighPrize";

void PlayButtonSound() {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonNegative);
}

// Missing settings or links give false, just as a URL that does not open, so the caller needs only
// one test.
bool OpenStorePage() {
    const auto settings = Vexlin::GetGameSettings();
    return settings && settings->links && platform::Get().m_urls.Open(settings->links->appstoreAndroidURL);
}

} // namespace

void RatePopUp::OnStart() {
    m_title->m_text = Vexlin::GetLocalisedText(TEXT_TITLE, Vexlin::GetLocalisedText(TEXT_GAMENAME));
    m_content->m_text = Vexlin::GetLocalisedText(TEXT_PLEASERATE);
    m_button->SetActive(false);
}

bool RatePopUp::IsHighRating() const {
    const auto settings = Vexlin::GetGameSettings();
    // The threshold itself counts as high: with 4, a rating of 4 passes and 3 does not. Without
    // settings the rating is low.
    return settings && m_rating >= settings->ratingsSettings->ratingReviewThreshold;
}

void RatePopUp::OnStarPressed(int number) {
    if (m_rated) return;
    PlayButtonSound();
    m_rating = number;
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        // Stars are emptied before any is filled, so going from 3 down to 2 clears the third one
        // too.
        m_stars[i]->PlayAnimation(STAR_EMPTY);
        if (i < m_rating) Run(FillStar(i));
    }
    // Without this, the timer of an earlier low rating would settle too soon after this press, or
    // settle again after a high one.
    m_showButtonsRoutine.Stop();
    const bool high = IsHighRating();
    m_content->m_text = Vexlin::GetLocalisedText(high ? RATING_HIGH : RATING_LOW);
    if (high) return Settle(TEXT_RATE);
    m_showButtonsRoutine = Run(SettleLowRating());
}

engine::Routine RatePopUp::FillStar(int index) {
    // Index 0 waits 0 seconds and index 4 waits 0.4, so the stars fill one after another.
    co_await engine::Seconds(static_cast<float>(index) * STAR_DELAY);
    // The player may have lowered the rating meanwhile.
    if (index < m_rating) m_stars[index]->PlayAnimation(STAR_FILLED);
}

engine::Routine RatePopUp::SettleLowRating() {
    co_await engine::Seconds(SHOW_BUTTON_DELAY);
    Settle(TEXT_FEEDBACK);
}

void RatePopUp::Settle(const char* buttonKey) {
    m_buttonText->m_text = Vexlin::GetLocalisedText(buttonKey);
    m_button->SetActive(true);
    // From here on OnStarPressed returns early, which keeps the event below to one per pop-up.
    m_rated = true;
    VXCore::Keystone::Instance().Analytics().SendEvent(VXAnalytics::Events::RATE_US_PRESSED, "rating",
                                                       std::to_string(m_rating));
}

void RatePopUp::OnConfirmPressed() {
    PlayButtonSound();
    if (Vexlin::IsInAirplaneMode()) return Vexlin::ShowPopUpInfo();
    if (!IsHighRating()) {
        LeaveFeedback();
        return Close();
    }
    m_lockInputLayer->SetActive(true);
    // No pause follows a page that did not open.
    if (!OpenReviewPage()) UnlockAndClose();
}

bool RatePopUp::OpenReviewPage() {
    // Set before the page opens, because OnPause closes the pop-up only when it finds this flag.
    m_leftFeedback = true;
    return OpenStorePage();
}

void RatePopUp::OnPause(bool /*paused*/) {
    // The first pause event after the page was asked for closes the pop-up, whether it tells of
    // leaving or of coming back.
    if (m_leftFeedback) UnlockAndClose();
}

void RatePopUp::UnlockAndClose() {
    m_lockInputLayer->SetActive(false);
    Close();
}

void RatePopUp::LeaveFeedback() {
    PlayButtonSound();
    const auto escape = VXUserInterface::PopUpSettings::MyEscapeURL;
    const std::string game = Vexlin::GetLocalisedText(TEXT_GAMENAME);
    const std::string player = VXCore::Keystone::Instance().Server().GetPlayerID();
    // Subject and body are escaped because a space or an ampersand in them would break the mailto
    // link.
    platform::Get().m_urls.Open(fmt::format("mailto:{}?subject={}&body={}",
                                            Vexlin::GetLocalisedText("Feedback.EmailRecipient", game),
                                            escape(Vexlin::GetLocalisedText("Feedback.EmailSubject", game)),
                                            escape(Vexlin::GetLocalisedText("Feedback.EmailBody", player))));
}

void RatePopUp::OnNotNowPressed() {
    PlayButtonSound();
    Close();
}

void RatingPopUp::OnRatePressed() {
    OpenStorePage();
    Close();
}

} // namespace VXRating
