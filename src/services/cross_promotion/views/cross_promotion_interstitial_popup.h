#pragma once

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"
#include "services/cross_promotion/views/cross_promotion.h"

namespace VXCrossPromotion {

/// Shows one ad over the game, with a countdown before it can be closed.
class CrossPromotionInterstitialPopup : public VXCore::PopUpBase {
public:
    /// With no location the pop-up closes by itself.
    CrossPromotionInterstitialPopup& Init(CrossPromotionLocation* crossPromotionLocation,
                                          std::string analitycsLocation);
    void PressedAdd();
    void PressedX();

    engine::Ref<CrossPromotion> m_crossPromotion;
    engine::Ref<engine::ui::Text> m_closeButtonTimerText;
    engine::Ref<engine::Object> m_closeButtonTimerObject;
    engine::Ref<engine::Object> m_closeButtonIconObject;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ShowCountdown();
    void Report(const char* event) const;

    std::string m_analyticsLocation;
    std::string m_locationName;
    bool m_adShown = false;
    /// Real seconds until the close button shows.
    float m_closeButtonTimer = 0;
};

} // namespace VXCrossPromotion
