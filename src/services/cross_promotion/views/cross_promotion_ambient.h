#pragma once

#include "services/cross_promotion/views/cross_promotion.h"

namespace VXCrossPromotion {

/// A small view inside a screen, in which ads follow each other for as long as it is shown.
class CrossPromotionAmbient : public engine::Component {
public:
    void Init(CrossPromotionLocation* crossPromoLocation, std::string analyticsLocation,
              std::vector<CrossPromotion::VisualDependency> dependencies);
    void PressedButton();

    engine::Ref<CrossPromotion> m_crossPromotion;

private:
    void OnStart() override;
    void OnEnable() override;
    void SetUp();

    engine::Ref<CrossPromotionLocation> m_crossPromoLocation;
    std::string m_analyticsLocation;
    std::vector<CrossPromotion::VisualDependency> m_visualDependencies;
    bool m_started = false;
};

} // namespace VXCrossPromotion
