#pragma once

namespace engine {
class Object;
}

namespace VXCrossPromotion {
class CrossPromotionManager;
class CrossPromotionDisplay;
} // namespace VXCrossPromotion

namespace VXCore {

/// Each operation tells whether something was shown.
struct CrossPromotionAccess {
    bool TryShowCrossPromotionAmbient(engine::Object& containerTransform) const;
    bool TryShowCrossPromotionBootInterstitial() const;

    VXCrossPromotion::CrossPromotionManager* m_crossPromotionManager = nullptr;
    VXCrossPromotion::CrossPromotionDisplay* m_crossPromotionDisplay = nullptr;
};

} // namespace VXCore
