#pragma once

#include "backend/documents/product_special_offer.h"
#include "core/facade/market_access.h"
#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"

namespace VXMarket {

/// A pop-up that sells something, and closes once it has.
class StorePopUp : public VXCore::PopUpBase {
protected:
    /// While offline it shows the information pop-up instead.
    void Buy(const ProductPtr& product);
};

class SpecialOfferPopup : public StorePopUp {
public:
    /// `texture` may be null.
    void Initialise(std::shared_ptr<VXServer::ProductSpecialOffer> specialOffer, engine::BitmapPtr texture);
    void OnCTAPressed();

    engine::Ref<engine::ui::Text> m_titleText;
    engine::Ref<engine::ui::Text> m_subtitleText;
    engine::Ref<engine::ui::Text> m_bodyText;
    /// The old price, and the words before it.
    engine::Ref<engine::ui::Text> m_offerText;
    engine::Ref<engine::ui::Text> m_offerDescriptorText;
    engine::Ref<engine::ui::Text> m_cbaButtonText;
    engine::Ref<engine::ui::Image> m_mainImage;

private:
    std::shared_ptr<VXServer::ProductSpecialOffer> m_specialOffer;
};

class SubscriptionFullScreenPopUp : public StorePopUp {
public:
    void OnSubscribeWeeklyPressed() { Subscribe(m_productWeekly); }
    void OnSubscribeMonthlyPressed() { Subscribe(m_productMonthly); }
    void OnPrivacyAndTermsPressed();

    engine::Ref<engine::ui::Text> m_priceStringWeekly;
    engine::Ref<engine::ui::Text> m_priceStringMonthly;
    engine::Ref<engine::ui::Text> m_smallPrint;
    /// May be left out.
    engine::Ref<engine::ui::Text> m_termsAndPrivacyLink;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowPrices();
    void Subscribe(const ProductPtr& product);

    ProductPtr m_productWeekly;
    ProductPtr m_productMonthly;
};

} // namespace VXMarket
