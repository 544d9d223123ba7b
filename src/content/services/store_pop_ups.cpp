/*
 * Builds the special-offer and subscription pop-ups and gives their builders to the store's hook.
 * Each builder adds a component to the root, connects the buttons to its methods and stores the
 * labels it may have to rewrite, such as prices. Both lean on `Stage` for the picture area, and on
 * the panel to stack their parts in the order in which they are added.
 */
#include "content/services/store_pop_ups.h"

#include "content/rewards/reward_pictures.h"
#include "content/ui/widgets.h"
#include "core/facade/vexlin.h"
#include "services/store/store_pop_ups.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using VXMarket::SpecialOfferPopup;
using VXMarket::SubscriptionFullScreenPopUp;

const Box BUY_BUTTON{{PANEL_CONTENT_WIDTH, 160}};

// The rays are a square 1.4 times as wide as the stage is high, so they reach past it: a stage of
// 400 gets rays of 560, which is 80 more above and below.
Object& Stage(Object& panel, float height) {
    Object& stage = Node(panel, "Stage", {{PANEL_CONTENT_WIDTH, height}});
    Rays(stage, {Vec2(height * 1.4f)});
    return stage;
}

// Title, subtitle, picture, body and prices are all handed to the component, so one layout can
// serve different offers.
void BuildSpecialOffer(Object& root) {
    auto& popUp = root.Add<SpecialOfferPopup>();
    const PopUpFrame frame = Frame(root, "", palette::PINK);
    frame.AddCloseButton().OnPress(popUp, &SpecialOfferPopup::OnClosedPopUpPressed);
    Object& panel = frame.m_panel;
    popUp.m_titleText = frame.m_title;
    popUp.m_subtitleText = Label(panel, "", {{PANEL_CONTENT_WIDTH, 90}}, 72);
    popUp.m_mainImage = Picture(Stage(panel, 400), OpenChestPicture(), {{700, 400}});
    popUp.m_bodyText = Paragraph(panel, "", {{PANEL_CONTENT_WIDTH, 140}});

    Object& oldPrice = Row(panel, "OldPrice", {{PANEL_CONTENT_WIDTH, 60}}, 14);
    // Looping over the addresses of the two fields gives both labels the same look and sets their
    // order in the row, descriptor first. Together they take 694 units: twice 340 and a gap of 14.
    // The fitted width keeps a long price inside its half.
    for (auto* text : {&popUp.m_offerDescriptorText, &popUp.m_offerText}) {
        *text = Label(oldPrice, "", {{340, 60}}, 52, palette::FAINT_INK);
        (*text)->m_fitWidth = 340;
    }
    popUp.m_cbaButtonText = PrimaryButton(panel, "BuyButton", "Store.Buy", BUY_BUTTON)
                                .OnPress(popUp, &SpecialOfferPopup::OnCTAPressed)
                                .m_label;
}

// Here the title and the benefit are fixed texts; the component receives only the two price
// labels, the small print and the label of the terms link.
void BuildSubscription(Object& root) {
    using PopUp = SubscriptionFullScreenPopUp;
    auto& popUp = root.Add<PopUp>();
    const PopUpFrame frame = Frame(root, "SubscriptionPopup.Title");
    frame.AddCloseButton().OnPress(popUp, &PopUp::OnClosedPopUpPressed);
    Object& panel = frame.m_panel;
    Breathe(Emblem(Stage(panel, 300), icon::TROPHY, {Vec2(240)}, palette::GOLD));
    Paragraph(panel, "SubscriptionPopup.Benefit", {{PANEL_CONTENT_WIDTH, 140}}, 56);

    popUp.m_priceStringWeekly =
        PrimaryButton(panel, "BuyButton", "", BUY_BUTTON).OnPress(popUp, &PopUp::OnSubscribeWeeklyPressed).m_label;
    popUp.m_priceStringMonthly = PillButton(panel, "BuyMonthlyButton", "", BUY_BUTTON, palette::TEAL)
                                     .OnPress(popUp, &PopUp::OnSubscribeMonthlyPressed)
                                     .m_label;
    // These stand when the catalogue lacks the product.
    popUp.m_priceStringWeekly->m_text = Vexlin::GetLocalisedText("SubscriptionPopup.Weekly");
    popUp.m_priceStringMonthly->m_text = Vexlin::GetLocalisedText("SubscriptionPopup.Monthly");
    // The two labels come from different button makers, so the size is set for both at once to
    // keep them equal.
    popUp.m_priceStringWeekly->m_size = popUp.m_priceStringMonthly->m_size = 56;
    popUp.m_smallPrint = Paragraph(panel, "", {{PANEL_CONTENT_WIDTH, 130}}, 34);
    popUp.m_smallPrint->m_colour = palette::FAINT_INK;
    popUp.m_termsAndPrivacyLink = LinkButton(panel, "TermsButton", "", {{PANEL_CONTENT_WIDTH, TOUCH_SIZE}})
                                      .OnPress(popUp, &PopUp::OnPrivacyAndTermsPressed)
                                      .m_label;
}

} // namespace

void BuildMarketHook(VXMarket::MarketInterface& hook) {
    hook.m_templateSpecialOffer = BuildSpecialOffer;
    hook.m_templateSubscriptionFullScreen = BuildSubscription;
    hook.m_subscriptionsClientSwitchEnabled = true;
}

} // namespace content
