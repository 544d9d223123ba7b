/*
 * Answers the ad code's questions about interstitials, banners, boot and ambient promotions, and
 * creates the views from the hook's templates. The rules and counters live in the
 * `CrossPromotionLocation` that the manager finds by name; this class adds the tests for a
 * template, a canvas, airplane mode and a no-ads purchase. `Initialise` has to run first, because
 * `Location` follows the manager pointer without a test. Some of the questions change saved
 * counters, so they are not to be asked idly.
 */
#include "services/cross_promotion/cross_promotion_display.h"

#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/utils/time_utils.h"
#include "services/cross_promotion/views/cross_promotion_ambient.h"
#include "services/cross_promotion/views/cross_promotion_banner.h"
#include "services/cross_promotion/views/cross_promotion_interstitial_popup.h"

namespace VXCrossPromotion {
namespace {

using VXCore::TimeUtils::GetEpochTimeSeconds;

constexpr auto SHOWN_TIMESTAMP = VXCore::BucketCrossPromotion::INTERSTITITAL_SHOWN_TIMESTAMP;

engine::Object* Canvas() {
    return VXCore::Keystone::Instance().Core().GetCanvas();
}

} // namespace

void CrossPromotionDisplay::Initialise(IDelegate* del, CrossPromotionManager& crossPromotionManager) {
    m_delegate = del;
    m_crossPromotionManager = &crossPromotionManager;
    // Takes a pointer to the hook's getter, so one lambda serves all three names. A null hook
    // gives an empty name, and so the standard one.
    const auto nameOr = [del](std::string (IDelegate::*getName)() const, const char* standard) {
        const std::string name = del ? (del->*getName)() : "";
        return name.empty() ? standard : name;
    };
    m_interstitialLocation =
        nameOr(&IDelegate::GetCrossPromotionInterstitialLocation, CrossPromotionTypes::INTERSTITIAL);
    m_bootLocation = nameOr(&IDelegate::GetCrossPromotionBootInterstitialLocation, CrossPromotionTypes::BOOT_INTERS);
    m_bannerLocation = nameOr(&IDelegate::GetCrossPromotionBannerLocation, CrossPromotionTypes::BANNER);
}

bool CrossPromotionDisplay::CanMake(TemplateGetter getTemplate) const {
    return m_delegate && (m_delegate->*getTemplate)() && Canvas();
}

CrossPromotionLocation* CrossPromotionDisplay::Location(const std::string& name) const {
    return m_crossPromotionManager->GetLocationSettings(name);
}

bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    if (!CanMake(&IDelegate::GetTemplateCrossPromotionInterstitial) || Vexlin::IsInAirplaneMode()) return false;
    CrossPromotionLocation* location = Location(m_interstitialLocation);
    // `CanShow_AdsBetween` starts its count again when it says yes, so it is asked last, once
    // nothing else can refuse.
    return location && location->CanShow() && location->CanShow_AdsBetween();
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() {
    const CrossPromotionLocation* location = Location(m_interstitialLocation);
    // `coolDown` is in ms and the timestamp in seconds. With 90000 and a showing at 1000, the test
    // is 1000 >= now - 90, which holds up to and including 1090. With no saved timestamp the 0
    // lies far in the past.
    return location &&
           Vexlin::GetLong(SHOWN_TIMESTAMP, 0) >= GetEpochTimeSeconds() - location->GetIntParam("coolDown") / 1000;
}

void CrossPromotionDisplay::ShowCrossPromotionInterstitial(engine::Action onFinish,
                                                           const std::string& analitycsLocation) {
    if (!m_delegate) return;
    auto* popUp = VXCore::PopUpBase::ShowPopup<CrossPromotionInterstitialPopup>(
        m_delegate->GetTemplateCrossPromotionInterstitial(), std::move(onFinish));
    if (!popUp) return;
    popUp->Init(Location(m_interstitialLocation), analitycsLocation);
    // Written only once the pop-up exists, so a failed attempt starts no cool-down. Boot
    // promotions come through here too and start the same one.
    Vexlin::SetLong(SHOWN_TIMESTAMP, GetEpochTimeSeconds());
}

void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (auto* location = Location(m_interstitialLocation)) location->IncreaseAdsBetweenCounter();
}

bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(engine::Action onFinish) {
    if (!CanMake(&IDelegate::GetTemplateCrossPromotionInterstitial)) return false;
    if (Vexlin::IsInAirplaneMode() || m_bootInterstitialRequested) return false;
    if (Vexlin::HasPurchasedNoAds() && !GlobalSettings().noAdsGivesBootAds) return false;
    // Set after the tests above, so a refusal by one of them leaves a later call free to try
    // again. From here on the run's one attempt is spent, even if the location then says no.
    m_bootInterstitialRequested = true;
    CrossPromotionLocation* location = Location(m_bootLocation);
    if (!location || !location->CanShow_BootsBetween()) return false;
    ShowCrossPromotionInterstitial(std::move(onFinish), "boot");
    return true;
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    if (!CanMake(&IDelegate::GetTemplateCrossPromotionBanner)) return false;
    CrossPromotionLocation* location = Location(m_bannerLocation);
    if (Vexlin::IsInAirplaneMode() || Vexlin::HasPurchasedNoAds() || !location) return false;
    if (location->CanShow() && location->CanShow_AdsBetween()) return true;
    // A refused request counts as an ad between. With `adsBetween` at 2 and no session minimum,
    // two requests after a yes are refused and the third is granted. The refusals above, such as
    // airplane mode, do not count.
    location->IncreaseAdsBetweenCounter();
    return false;
}

void CrossPromotionDisplay::ShowCrossPromotionBanner(engine::Action callback, engine::Action failCallback) {
    // The old banner goes first, even when no new one can be made, so at most one is held at a
    // time.
    BannerDestroy();
    if (!CanMake(&IDelegate::GetTemplateCrossPromotionBanner)) return;
    engine::Object& object = engine::Instantiate(m_delegate->GetTemplateCrossPromotionBanner(), Canvas());
    // Below any pop-up that is open.
    object.SetSiblingIndex(0);
    m_crossPromotionBanner = object;
    if (auto* banner = object.Get<CrossPromotionBanner>()) {
        banner->Init(Location(m_bannerLocation), std::move(callback), std::move(failCallback));
    }
}

void CrossPromotionDisplay::BannerDestroy() {
    if (m_crossPromotionBanner) m_crossPromotionBanner->Destroy();
    m_crossPromotionBanner = {};
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(engine::Object& containerTransform) {
    // The container is the parent, so no canvas is needed here. The counters between ads are not
    // consulted either: it is enough that the location shows ads and its index points at one.
    if (!m_delegate || !m_delegate->GetTemplateCrossPromotionAmbient()) return false;
    if (!m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT)) return false;
    engine::Object& object = engine::Instantiate(m_delegate->GetTemplateCrossPromotionAmbient(), &containerTransform);
    if (auto* view = object.Get<CrossPromotionAmbient>())
        view->Init(Location(CrossPromotionTypes::AMBIENT), "demo_loc", {});
    return true;
}

} // namespace VXCrossPromotion
