#include "core/facade/cross_promotion_access.h"

namespace VXCore {

bool CrossPromotionAccess::TryShowCrossPromotionAmbient(engine::Object&) const {
    return false;
}

bool CrossPromotionAccess::TryShowCrossPromotionBootInterstitial() const {
    return false;
}

} // namespace VXCore
