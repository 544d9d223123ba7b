#pragma once

#include "engine/scene/template.h"
#include "services/ads/ads_manager.h"
#include "services/cross_promotion/cross_promotion_manager.h"

namespace VXCrossPromotion {

/// Decides when a cross-promotion shows, and makes its view. What has no template is never chosen.
class CrossPromotionDisplay : public VXAds::ICrossPromotion {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual const engine::Template& GetTemplateCrossPromotionAmbient() const = 0;
        virtual const engine::Template& GetTemplateCrossPromotionInterstitial() const = 0;
        virtual const engine::Template& GetTemplateCrossPromotionBanner() const = 0;
        // An empty name stands for the standard one.
        virtual std::string GetCrossPromotionInterstitialLocation() const { return {}; }
        virtual std::string GetCrossPromotionBootInterstitialLocation() const { return {}; }
        virtual std::string GetCrossPromotionBannerLocation() const { return {}; }
    };

    /// The hook may be null. Both must outlive this.
    void Initialise(IDelegate* del, CrossPromotionManager& crossPromotionManager);

    bool CanShowCrossPromotionInterstitial() override;
    bool IsCrossPromotionCoolingDown() override;
    void ShowCrossPromotionInterstitial(engine::Action onFinish, const std::string& analitycsLocation) override;
    void OtherInsterstitialShown() override;
    /// The boot location only decides when; the ad is the interstitial location's.
    bool TryShowBootPromotionInterstitial(engine::Action onFinish = {});

    bool CanShowCrossPromotionBanner() override;
    void ShowCrossPromotionBanner(engine::Action callback, engine::Action failCallback) override;
    void BannerDestroy() override;

    bool TryShowCrossPromotionAmbient(engine::Object& containerTransform);

private:
    using TemplateGetter = const engine::Template& (IDelegate::*)() const;

    /// There is such a template, and a canvas to put it on.
    bool CanMake(TemplateGetter getTemplate) const;
    CrossPromotionLocation* Location(const std::string& name) const;

    IDelegate* m_delegate = nullptr;
    CrossPromotionManager* m_crossPromotionManager = nullptr;
    std::string m_interstitialLocation;
    std::string m_bootLocation;
    std::string m_bannerLocation;
    bool m_bootInterstitialRequested = false;
    engine::Ref<engine::Object> m_crossPromotionBanner;
};

/// The first scene's hook for `CrossPromotionDisplay`.
class CrossPromotionInterface : public engine::Component, public CrossPromotionDisplay::IDelegate {
public:
    const engine::Template& GetTemplateCrossPromotionAmbient() const override {
        return m_templateCrossPromotionAmbient;
    }
    const engine::Template& GetTemplateCrossPromotionInterstitial() const override {
        return m_templateCrossPromotionInterstitial;
    }
    const engine::Template& GetTemplateCrossPromotionBanner() const override { return m_templateCrossPromotionBanner; }

    engine::Template m_templateCrossPromotionAmbient;
    engine::Template m_templateCrossPromotionInterstitial;
    engine::Template m_templateCrossPromotionBanner;
};

} // namespace VXCrossPromotion
