/*
 * Plays a single ad, then destroys its own object and runs the played or the failure callback.
 * Init must come before OnStart, which starts playback, and both outcomes of the ad lead to End.
 */
#include "services/cross_promotion/views/cross_promotion_banner.h"

#include "core/events/analytics_names.h"
#include "core/facade/keystone.h"

namespace VXCrossPromotion {

void CrossPromotionBanner::Init(CrossPromotionLocation* crossPromotionLocation, engine::Action callback,
                                engine::Action failCallback) {
    m_playedCallback = std::move(callback);
    m_failCallback = std::move(failCallback);
    m_crossPromotion->Initialize(crossPromotionLocation, {});
}

void CrossPromotionBanner::OnStart() {
    m_crossPromotion->PlayAd(engine::WhileAlive(*this, [this] { Run(End(true)); }),
                             engine::WhileAlive(*this, [this] { Run(End(false)); }), false);
}

engine::Routine CrossPromotionBanner::End(bool played) {
    // Either callback may ask for the next banner, and one that fails at once must not keep a frame from ending.
    co_await engine::NextFrame();
    // The object may have been doomed during the awaited frame, and then neither callback runs.
    if (Owner().IsDoomed()) co_return;
    Owner().Destroy();
    // Comes after Destroy, so a banner that the callback asks for is made when this one is already
    // on its way out.
    engine::CallOnce(played ? m_playedCallback : m_failCallback);
}

void CrossPromotionBanner::PressedButton() {
    m_crossPromotion->PressedAdd();
    VXCore::Keystone::Instance().Analytics().SendEvent(VXAnalytics::Events::BANNER_ADD_CLICK, VXAnalytics::Params::NAME,
                                                       m_crossPromotion->GetCurrentAdAnalyticName());
}

} // namespace VXCrossPromotion
