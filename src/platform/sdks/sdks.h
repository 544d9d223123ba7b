#pragma once

#include <memory>

#include "platform/sdks/ad_mediation.h"
#include "platform/sdks/analytics_sdks.h"
#include "platform/sdks/purchase_service.h"

namespace platform {

/// The outside services that the game talks to. The app fills these in before the first scene is loaded.
struct Sdks {
    std::unique_ptr<AdMediation> m_ads;
    std::unique_ptr<PurchaseService> m_purchases;
    std::unique_ptr<AttributionSdk> m_attribution;
    std::unique_ptr<GameMetricsSdk> m_gameMetrics;
    std::unique_ptr<SocialSdk> m_social;
};

/// Those of the current platform.
Sdks& GetSdks();

} // namespace platform
