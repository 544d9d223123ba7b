/*
 * Feeds an ad player that runs one ad after another, and reports taps on it. Init only stores its
 * arguments, so it has to run before OnStart for the first ad to appear. SetUp hides the player
 * first and leaves it hidden unless the location passes its checks.
 */
#include "services/cross_promotion/views/cross_promotion_ambient.h"

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"

namespace VXCrossPromotion {

void CrossPromotionAmbient::Init(CrossPromotionLocation* crossPromoLocation, std::string analyticsLocation,
                                 std::vector<CrossPromotion::VisualDependency> dependencies) {
    m_crossPromoLocation = crossPromoLocation;
    m_analyticsLocation = std::move(analyticsLocation);
    m_visualDependencies = std::move(dependencies);
}

void CrossPromotionAmbient::OnStart() {
    SetUp();
    m_started = true;
}

void CrossPromotionAmbient::OnEnable() {
    // Does nothing until OnStart has run, so the first set-up is not done twice; a later enable
    // checks the location again and restarts the ads.
    if (m_started) SetUp();
}

void CrossPromotionAmbient::SetUp() {
    m_crossPromotion->Hide();
    CrossPromotionLocation* location = m_crossPromoLocation.Get();
    if (Vexlin::IsInAirplaneMode() || !location || !location->CanShow()) return;
    if (!location->CanShow_BootsBetween() || !location->CanShow_TimeBefore()) return;
    m_crossPromotion->Initialize(location, m_visualDependencies);
    m_crossPromotion->PlayAd({}, {}, true);
}

void CrossPromotionAmbient::PressedButton() {
    using namespace VXAnalytics;
    m_crossPromotion->PressedAdd();
    VXCore::Keystone::Instance().Analytics().SendEvent(
        Events::AMBIENT_VIDEO_CLICK,
        {{Params::NAME, m_crossPromotion->GetCurrentAdAnalyticName()}, {Params::LOCATION, m_analyticsLocation}});
}

} // namespace VXCrossPromotion
