/*
 * Forwards the two requests to the cross-promotion display and passes its answer back. While no
 * display is set, both answer false, so callers need no null test.
 */
#include "core/facade/cross_promotion_access.h"

#include "services/cross_promotion/cross_promotion_display.h"

namespace VXCore {

bool CrossPromotionAccess::TryShowCrossPromotionAmbient(engine::Object& containerTransform) const {
    return m_crossPromotionDisplay && m_crossPromotionDisplay->TryShowCrossPromotionAmbient(containerTransform);
}

bool CrossPromotionAccess::TryShowCrossPromotionBootInterstitial() const {
    return m_crossPromotionDisplay && m_crossPromotionDisplay->TryShowBootPromotionInterstitial();
}

} // namespace VXCore
