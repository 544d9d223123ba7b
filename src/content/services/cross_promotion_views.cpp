/*
 * Builds three ad views: a full pop-up, a bottom banner and a small card. Each builder adds its
 * view component to the root, makes a button that reports presses to it, and then calls
 * `AddPlayer`, which needs that button because it puts the ad's picture on it and hides it. The
 * hook receives the builders themselves, so nothing is created until one of them is run.
 */
#include "content/services/cross_promotion_views.h"

#include "content/ui/widgets.h"
#include "services/cross_promotion/views/cross_promotion_ambient.h"
#include "services/cross_promotion/views/cross_promotion_banner.h"
#include "services/cross_promotion/views/cross_promotion_interstitial_popup.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using namespace VXCrossPromotion;

/// Gives `root` a player that shows its ads on `button`, which is hidden until there is one.
CrossPromotion& AddPlayer(Object& root, const ButtonWidget& button, const Box& picture) {
    // The player sits on the root and not on the button, so hiding the button leaves the player's
    // own object active.
    auto& player = root.Add<CrossPromotion>();
    Object& screen = Node(button.m_face, "Screen", picture);
    Fill(screen, palette::INK, 12).m_grow = 6;
    player.m_image = Picture(screen, {}, {picture.m_size});
    // Centred at 50 and 26 with half sizes of 42 and 18, the tag keeps 8 units from both edges of
    // the picture's corner.
    Object& tag = Node(screen, "Tag", {{84, 36}, {50, 26}, anchor::BOTTOM_LEFT});
    Fill(tag, palette::Faded(palette::INK, 0.7f), 12);
    Label(tag, "CrossPromotion.Ad", {{74, 30}}, 26, palette::WHITE);
    // The container is the button's root, so everything placed under it appears and disappears
    // together with the ad.
    player.m_visualContainer = button.m_root;
    button.m_root.SetActive(false);
    return player;
}

void BuildInterstitial(Object& root) {
    root.m_name = "CrossPromotionInterstitialPopup";
    auto& popUp = root.Add<CrossPromotionInterstitialPopup>();
    const PopUpFrame frame = Frame(root, "CrossPromotion.MoreGames", palette::ORANGE);
    const Box area{{PANEL_CONTENT_WIDTH, 1240}};
    Object& slot = Node(frame.m_panel, "Slot", area);
    const ButtonWidget ad =
        BareButton(slot, "PromoButton", area).OnPress(popUp, &CrossPromotionInterstitialPopup::PressedAdd);
    // In an area 1240 high the picture, 1040 high and raised by 100, touches the top and leaves
    // 200 units free below for the play button.
    popUp.m_crossPromotion = AddPlayer(root, ad, {{PANEL_CONTENT_WIDTH, 1040}, {0, 100}});
    // A child of the ad's button, so it stays hidden along with it; both buttons call the same
    // handler.
    PrimaryButton(ad.m_root, "PromoPlayButton", "CrossPromotion.Get", {WIDE_BUTTON.m_size, {0, 80}, anchor::BOTTOM})
        .OnPress(popUp, &CrossPromotionInterstitialPopup::PressedAdd);
    // Placed in the slot beside the ad, not inside it, so the spinner can be seen while the ad is
    // still hidden.
    popUp.m_crossPromotion->m_loadingSpinner = Spinner(slot, {Vec2(160)}).Add<VXCore::LoadingSpinnerWidget>();

    Object& close = frame.AddCloseButton().OnPress(popUp, &CrossPromotionInterstitialPopup::PressedX).m_root;
    popUp.m_closeButtonIconObject = close;
    Object& timer = Node(frame.m_panel, "Countdown", {Vec2(110), {-12, 12}, anchor::TOP_RIGHT});
    // The panel arranges its children, so without this the countdown would take a place among them
    // instead of staying in the corner.
    timer.Add<engine::ui::IgnoreLayout>();
    Fill(timer, palette::WHITE).m_grow = 6;
    Fill(timer, palette::SLATE);
    popUp.m_closeButtonTimerObject = timer;
    popUp.m_closeButtonTimerText = Label(timer, "", {Vec2(84)}, 68, palette::WHITE);
}

void BuildBanner(Object& root) {
    root.m_name = "CrossPromotionBanner";
    auto& banner = root.Add<CrossPromotionBanner>();
    // The picture's backing grows by 6 units on each side, so a banner 6 units lower than
    // BANNER_HEIGHT tops out exactly at that height. Half the height as offset rests its lower
    // edge on the bottom of the safe area.
    const Vec2 size{1080, BANNER_HEIGHT - 6};
    const ButtonWidget ad = BareButton(SafeNode(root), "PromoBanner", {size, {0, size.y / 2}, anchor::BOTTOM});
    ad.OnPress(banner, &CrossPromotionBanner::PressedButton);
    banner.m_crossPromotion = AddPlayer(root, ad, {size});
    Object& call = Node(ad.m_face, "Call", {{230, 84}, {-150, 0}, anchor::RIGHT});
    Raise(call, palette::GREEN, 42);
    Heading(call, "CrossPromotion.Get", {{190, 60}}, 40);
}

void BuildAmbient(Object& root) {
    root.m_name = "CrossPromotionAmbient";
    auto& view = root.Add<CrossPromotionAmbient>();
    const ButtonWidget ad =
        BareButton(root, "PromoAmbient", {{236, 306}}).OnPress(view, &CrossPromotionAmbient::PressedButton);
    Raise(ad.m_face, palette::PANEL, 24);
    // The picture is 32 units narrower and 34 lower than the card, which leaves a border of 16 and
    // 17, less the 6 that the backing takes.
    view.m_crossPromotion = AddPlayer(root, ad, {{204, 272}});
}

} // namespace

void BuildCrossPromotionHook(CrossPromotionInterface& hook) {
    hook.m_templateCrossPromotionInterstitial = BuildInterstitial;
    hook.m_templateCrossPromotionBanner = BuildBanner;
    hook.m_templateCrossPromotionAmbient = BuildAmbient;
}

} // namespace content
