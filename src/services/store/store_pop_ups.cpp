/*
 * Fills the offer and subscription pop-ups with texts and localized prices, and turns their
 * buttons into purchases. Products are looked up through the market facade by code or client ID,
 * and a failed lookup leaves the template's text in place. Both kinds of pop-up buy through
 * StorePopUp::Buy, which closes them on success.
 */
#include "services/store/store_pop_ups.h"

#include "backend/documents/product.h"
#include "core/events/analytics_names.h"
#include "core/events/market_events.h"
#include "core/events/ui_events.h"
#include "core/facade/vexlin.h"
#include "platform/platform.h"
#include "services/store/special_offer_manager.h"
#include "settings/game_settings.h"

namespace VXMarket {
namespace {

const VXCore::MarketAccess& Market() {
    return VXCore::Keystone::Instance().Market();
}

} // namespace

void StorePopUp::Buy(const ProductPtr& product) {
    if (Vexlin::IsInAirplaneMode()) return Vexlin::ShowPopUpInfo();
    // The purchase may end after the pop-up has gone, so the callback is bound to its lifetime.
    // Any result but SUCCESS leaves the pop-up open, and the player can try again.
    Market().BuyProduct(product, engine::WhileAlive(*this, [this](const ProductPtr&, PurchaseResult result) {
                            if (result == PurchaseResult::SUCCESS) Close();
                        }));
}

// The offer must not be null. It is kept as a member because OnCTAPressed needs its product code
// later.
void SpecialOfferPopup::Initialise(std::shared_ptr<VXServer::ProductSpecialOffer> specialOffer,
                                   engine::BitmapPtr texture) {
    m_specialOffer = std::move(specialOffer);
    const VXServer::ProductSpecialOffer& offer = *m_specialOffer;
    // The showing counts from the moment of opening, whether or not the player buys.
    SpecialOfferManager::RecordShowing(offer);
    using namespace VXAnalytics;
    VXCore::Keystone::Instance().Analytics().SendEvent(Events::SPECIAL_OFFER_POPUP, Params::PRODUCT_ID,
                                                       offer.productCode);

    m_titleText->m_text = offer.title;
    m_subtitleText->m_text = offer.subtitle;
    m_bodyText->m_text = offer.body;
    // Without an old product there is no price to compare with, so both texts are hidden. If the
    // code is set but the catalogue lacks the product, they stay visible with the template's
    // words.
    if (offer.oldProductCode.empty()) {
        m_offerText->Owner().SetActive(false);
        m_offerDescriptorText->Owner().SetActive(false);
    } else if (const ProductPtr old = Market().GetProductWithCode(offer.oldProductCode)) {
        m_offerText->m_text = old->localizedPrice;
        m_offerDescriptorText->m_text = offer.previousPricingDescriptor;
    }
    if (const ProductPtr product = Market().GetProductWithCode(offer.productCode)) {
        // A descriptor "Now only" and a price "$1.99" give "Now only $1.99".
        m_cbaButtonText->m_text = offer.currentPricingDescriptor + " " + product->localizedPrice;
    }
    // Without a texture the template's own image stays.
    if (texture) m_mainImage->m_bitmap = std::move(texture);
}

void SpecialOfferPopup::OnCTAPressed() {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonNegative);
    // Looked up at the press and not kept from Initialise, so the purchase uses the catalogue as
    // it now stands.
    Buy(Market().GetProductWithCode(m_specialOffer->productCode));
}

void SubscriptionFullScreenPopUp::OnCreate() {
    ShowPrices();
    // At start-up it opens before the platform's store has named its prices.
    MarketEvents::ProductsFetched.Subscribe(*this, &SubscriptionFullScreenPopUp::ShowPrices);
    m_smallPrint->m_text = Vexlin::GetLocalisedText("SubscriptionPopup.SmallPrintAndroid");
    if (m_termsAndPrivacyLink) {
        m_termsAndPrivacyLink->m_text = Vexlin::GetLocalisedText("SubscriptionPopup.PrivacyPolicy") + ", " +
                                        Vexlin::GetLocalisedText("SubscriptionPopup.TermsOfUse") + " >";
    }
    VXCore::UIEvents::SendSubscriptionOpenedEvent();
}

void SubscriptionFullScreenPopUp::OnDestroy() {
    PopUpBase::OnDestroy();
    // Pairs with the opened event that OnCreate sends.
    VXCore::UIEvents::SendSubscriptionClosedEvent();
}

// Runs again with every fetched catalogue, so it must stay repeatable: it only overwrites products
// and texts. Without subscription settings it changes nothing.
void SubscriptionFullScreenPopUp::ShowPrices() {
    const auto settings = Vexlin::GetGameSettings();
    if (!settings || !settings->subscriptionSettings) return;
    const auto& subscriptions = *settings->subscriptionSettings;
    // Both members are replaced even when the lookup finds nothing, so a button can hold null
    // while its label still shows an earlier price.
    m_productWeekly = Market().GetProductWithClientID(subscriptions.subscriptionProductClientIDWeekly);
    m_productMonthly = Market().GetProductWithClientID(subscriptions.subscriptionProductClientIDMonthly);
    if (m_productWeekly) {
        m_priceStringWeekly->m_text = Vexlin::GetLocalisedText(
            "SubscriptionPopup.SmallButtonText", subscriptions.trialPeriodLength, m_productWeekly->localizedPrice);
    }
    if (m_productMonthly) {
        m_priceStringMonthly->m_text =
            Vexlin::GetLocalisedText("SubscriptionPopup.CostMonth", m_productMonthly->localizedPrice);
    }
}

void SubscriptionFullScreenPopUp::Subscribe(const ProductPtr& product) {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonPositive);
    Buy(product);
}

void SubscriptionFullScreenPopUp::OnPrivacyAndTermsPressed() {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonPositive);
    // The settings are read again at the press; without them the button only makes its sound.
    if (const auto settings = Vexlin::GetGameSettings(); settings && settings->subscriptionSettings) {
        platform::Get().m_urls.Open(settings->subscriptionSettings->privacyAndTermsLink);
    }
}

} // namespace VXMarket
