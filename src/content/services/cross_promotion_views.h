#pragma once

#include "services/cross_promotion/cross_promotion_display.h"

namespace content {

/// The interstitial, the banner and the ambient view.
void BuildCrossPromotionHook(VXCrossPromotion::CrossPromotionInterface& hook);

} // namespace content
