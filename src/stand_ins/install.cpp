/*
 * Puts a new local implementation into each of five service slots, owned by sdks. The platform
 * must already exist, because Shop's constructor asks it for the files directory.
 */
#include "stand_ins/install.h"

#include "stand_ins/ad_network.h"
#include "stand_ins/analytics_recorders.h"
#include "stand_ins/shop.h"

namespace stand_ins {

void Install(platform::Sdks& sdks) {
    sdks.m_ads = std::make_unique<AdNetwork>();
    sdks.m_purchases = std::make_unique<Shop>();
    sdks.m_attribution = std::make_unique<AttributionRecorder>();
    sdks.m_gameMetrics = std::make_unique<GameMetricsRecorder>();
    sdks.m_social = std::make_unique<SocialRecorder>();
}

} // namespace stand_ins
