/*
 * Runs a one-ad pop-up and reports what became of it. Init sets the analytics location and the
 * close delay, then OnStart plays the ad, and m_shown marks it as displayed. The button handlers
 * report clicks and closes, while OnDestroy tells the ad events whether the pop-up counted as
 * shown or failed.
 */
#include "services/cross_promotion/views/cross_promotion_interstitial_popup.h"

#include "core/events/ad_events.h"
#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "engine/scene/time.h"

namespace VXCrossPromotion {

using namespace VXAnalytics;

CrossPromotionInterstitialPopup& CrossPromotionInterstitialPopup::Init(CrossPromotionLocation* crossPromotionLocation,
                                                                       std::string analitycsLocation) {
    m_analyticsLocation = std::move(analitycsLocation);
    m_crossPromotion->Initialize(crossPromotionLocation, {});
    // With a null location the timer keeps its initial 0, so the close icon is there at once.
    if (crossPromotionLocation) {
        m_locationName = crossPromotionLocation->Name();
        m_closeButtonTimer = crossPromotionLocation->GetDelayBeforeClose();
    }
    ShowCountdown();
    return *this;
}

void CrossPromotionInterstitialPopup::OnStart() {
    // Only an ad that really appears counts as displayed.
    m_crossPromotion->m_shown.Subscribe(*this, [this] {
        m_adShown = true;
        Report(Events::VEXLIN_INTERSITIAL_DISPLAYED);
    });
    // The played callback is empty, so an ad that ends leaves the pop-up open for the player to
    // close, while an error closes it.
    m_crossPromotion->PlayAd({}, engine::WhileAlive(*this, &CrossPromotionInterstitialPopup::Close), false);
}

void CrossPromotionInterstitialPopup::OnFrame() {
    if (m_closeButtonTimer <= 0) return;
    // Unscaled time keeps the countdown going when the game's own time is slowed or stopped.
    m_closeButtonTimer -= engine::Time().m_unscaledDelta;
    ShowCountdown();
}

void CrossPromotionInterstitialPopup::ShowCountdown() {
    // Rounded up, so 2.1 seconds left reads 3, and the last second reads 1 until the icon takes
    // over.
    m_closeButtonTimerText->m_text = std::to_string(static_cast<int>(std::ceil(m_closeButtonTimer)));
    m_closeButtonTimerObject->SetActive(m_closeButtonTimer > 0);
    m_closeButtonIconObject->SetActive(m_closeButtonTimer <= 0);
}

void CrossPromotionInterstitialPopup::PressedAdd() {
    m_crossPromotion->PressedAdd();
    Close();
    Report(Events::VEXLIN_INTERSITIAL_CLICKED);
}

void CrossPromotionInterstitialPopup::PressedX() {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonNegative);
    Close();
    Report(Events::VEXLIN_INTERSITIAL_CLOSED);
}

void CrossPromotionInterstitialPopup::Report(const char* event) const {
    VXCore::Keystone::Instance().Analytics().SendEvent(
        event, {{Params::NAME, m_crossPromotion->GetCurrentAdAnalyticName()}, {Params::LOCATION, m_analyticsLocation}});
}

void CrossPromotionInterstitialPopup::OnDestroy() {
    PopUpBase::OnDestroy();
    // One that showed nothing ends as a failed interstitial does, and starts no global cooldown. Its own rule and
    // stamp are spent all the same, so that a location whose ads never load cannot take every moment.
    if (!m_adShown) return VXAds::AdEvents::SendAdFailedShowEvent();
    VXAds::AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    VXAds::AdEvents::SendAdShownEvent(m_locationName);
}

} // namespace VXCrossPromotion
