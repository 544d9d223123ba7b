#pragma once

#include "services/cross_promotion/views/cross_promotion.h"

namespace VXCrossPromotion {

/// Shows one ad in the banner's place, runs one of its two callbacks and goes.
class CrossPromotionBanner : public engine::Component {
public:
    void Init(CrossPromotionLocation* crossPromotionLocation, engine::Action callback, engine::Action failCallback);
    void PressedButton();

    engine::Ref<CrossPromotion> m_crossPromotion;

private:
    void OnStart() override;
    engine::Routine End(bool played);

    engine::Action m_playedCallback;
    engine::Action m_failCallback;
};

} // namespace VXCrossPromotion
