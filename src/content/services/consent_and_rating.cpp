/*
 * Provides the consent pop-up and the star-rating pop-up as builder functions, which the two hooks
 * store and can run on a root later. Each builder adds the service's component to the root, lays
 * out the widgets, stores references to them in the component and sends presses back to it. Parts
 * that must not show at first, such as the tick, the OK button and the input lock, are switched
 * off here, and the component holds references through which to show them.
 */
#include "content/services/consent_and_rating.h"

#include <fmt/format.h>

#include "content/ui/widgets.h"
#include "services/consent/pop_up_gdpr.h"
#include "services/rating/rate_pop_up.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using VXGDPR::PopUpGDPR;
using VXRating::RatePopUp;

constexpr int STAR_COUNT = 5;

/// A column as tall as its children.
Object& Stack(Object& panel, std::string name, float spacing) {
    Object& stack = Column(panel, std::move(name), {{PANEL_CONTENT_WIDTH, 0}}, spacing);
    // The column is created with a height of 0, so without this flag it would claim no room in the
    // panel and its children would run over whatever follows.
    stack.Get<engine::ui::LayoutGroup>()->m_fitHeight = true;
    return stack;
}

void BuildConsentParagraph(Object& root) {
    // One box sizes both the root and its content, so a layout that holds the root sees the 250
    // units that the paragraph really takes.
    const Box box{{PANEL_CONTENT_WIDTH, 250}};
    engine::ui::RectOf(root).Place(anchor::CENTRE, {}, box.m_size);
    Paragraph(root, "", box, 44);
}

void BuildConsentLink(Object& root) {
    const Box box{{PANEL_CONTENT_WIDTH, TOUCH_SIZE}};
    engine::ui::RectOf(root).Place(anchor::CENTRE, {}, box.m_size);
    LinkButton(root, "ConsentLink", "", box);
}

// The whole row is the button, not just the 84-unit box, so a press on the text counts as well.
void AddTickBox(Object& parent, PopUpGDPR& popUp) {
    const ButtonWidget row = BareButton(parent, "ConsentTick", {{PANEL_CONTENT_WIDTH, 160}});
    row.OnPress(popUp, &PopUpGDPR::OnTickPressed);
    Fill(row.m_face, palette::WELL, 44);
    Object& box = Node(row.m_face, "Box", {Vec2(84), {86, 0}, anchor::LEFT});
    Fill(box, palette::SLATE, 26).m_grow = 7;
    Fill(box, palette::WHITE, 20);
    Object& tick = FullNode(box, "Tick");
    Fill(tick, palette::GREEN, 26).m_grow = 8;
    Icon(tick, icon::CHECK, {Vec2(84)}, palette::WHITE);
    PopIn(tick);
    // Starts unticked, in step with the agree button, which starts out not interactable. Change
    // one of these starting states and the other has to follow.
    tick.SetActive(false);
    popUp.m_tick = tick;
    // The box ends 128 units from the left edge (86 + 42) and the text begins at 168 (458 - 290),
    // which leaves a gap of 40.
    Paragraph(row.m_face, "Consent.Tick", {{580, 130}, {458, 0}, anchor::LEFT}, 44).m_align =
        engine::ui::Text::Align::LEFT;
}

void BuildConsentPopUp(Object& root) {
    root.m_name = "PopUpGDPR";
    auto& popUp = root.Add<PopUpGDPR>();
    const PopUpFrame frame = Frame(root, "", palette::TEAL);
    Object& panel = frame.m_panel;
    popUp.m_title = frame.m_title;
    Emblem(panel, icon::PRIVACY, {Vec2(170)}, palette::TEAL);
    popUp.m_textGroup = Stack(panel, "Texts", 0);
    popUp.m_bodyTemplate = BuildConsentParagraph;
    popUp.m_linkTemplate = BuildConsentLink;

    // The tick box and the agree button share a group, so that one reference hides or shows both.
    Object& accept = Stack(panel, "Accept", 30);
    popUp.m_acceptGroup = accept;
    AddTickBox(accept, popUp);
    const ButtonWidget agree = PrimaryButton(accept, "AgreeButton", "Consent.Agree");
    // Agreeing and declining go through the same method and differ only in the flag, true here and
    // false for the no-thanks button.
    agree.OnPress(popUp, [&popUp] { popUp.OnAgreePressed(true); });
    agree.m_button.m_interactable = false;
    // The label is greyed by hand next to the flag. The component gets both button and label,
    // because enabling the one without recolouring the other would leave a live button that looks
    // dead.
    agree.m_label->m_colour = palette::STEEL;
    popUp.m_agreeButton = agree.m_button;
    popUp.m_agreeText = agree.m_label;

    popUp.m_noThanks = TextButton(panel, "NoThanksButton", "Consent.NoThanks")
                           .OnPress(popUp, [&popUp] { popUp.OnAgreePressed(false); })
                           .m_root;
    popUp.m_footer = Paragraph(panel, "", {{PANEL_CONTENT_WIDTH, 90}}, 36);
    popUp.m_footer->m_colour = palette::FAINT_INK;
    popUp.m_revokeGroup =
        PrimaryButton(panel, "CloseButton", "Generic.Ok", {{480, 160}}).OnPress(popUp, &PopUpGDPR::Close).m_root;
    // Kept off at first so that the OK button does not stand beside the choice between agreeing
    // and declining.
    popUp.m_revokeGroup->SetActive(false);
}

void AddStar(Object& row, RatePopUp& popUp, int number) {
    const ButtonWidget star = BareButton(row, fmt::format("Star{}", number), {Vec2(156)});
    // The number is captured by value, as the caller's loop variable is gone by the time of a
    // press; the pop-up can be captured by reference because it lives on the root above the star.
    star.OnPress(popUp, [&popUp, number] { popUp.OnStarPressed(number); });
    OutlinedIcon(star.m_face, icon::STAR, {Vec2(150)}, palette::WELL);
    Object& holder = FullNode(star.m_face, "Filling");
    OutlinedIcon(FullNode(holder, "Gold"), icon::STAR, {Vec2(150)}, palette::GOLD);
    // The gold star is shrunk to nothing right away, so the star looks empty even before any clip
    // has played.
    holder.Find("Gold")->SetLocalScale(engine::Vec3(0));
    // Stars are appended in order, so star 1 is at index 0. The empty clip holds 0 at both keys,
    // which makes a star vanish at once instead of shrinking, while the filled clip springs it in.
    popUp.m_stars.emplace_back(Animate(
        holder, {{RatePopUp::STAR_EMPTY, engine::Clip(0.1f).Scale("Gold", engine::Curve<float>{{0, 0}, {0.1f, 0}})},
                 {RatePopUp::STAR_FILLED, engine::Clip(0.3f).Scale("Gold", SpringIn())}}));
}

void BuildRatePopUp(Object& root) {
    root.m_name = "RatePopUp";
    auto& popUp = root.Add<RatePopUp>();
    const PopUpFrame frame = Frame(root, "");
    frame.AddCloseButton().OnPress(popUp, &RatePopUp::OnNotNowPressed);
    popUp.m_title = frame.m_title;
    popUp.m_content = Paragraph(frame.m_panel, "", {{PANEL_CONTENT_WIDTH, 170}});
    Object& stars = Row(frame.m_panel, "Stars", {{PANEL_CONTENT_WIDTH, 170}}, 0);
    for (int number = 1; number <= STAR_COUNT; ++number) AddStar(stars, popUp, number);

    // The slot stays, so that the stars do not move under the finger when the button comes to cover the hint.
    Object& slot = Node(frame.m_panel, "Action", WIDE_BUTTON);
    Label(slot, "RatingWidget.Hint", {{480, 70}}, 48, palette::FAINT_INK);
    const ButtonWidget confirm = PrimaryButton(slot, "RateButton", "").OnPress(popUp, &RatePopUp::OnConfirmPressed);
    PopIn(confirm.m_root);
    popUp.m_button = confirm.m_root;
    popUp.m_buttonText = confirm.m_label;
    // Added to the root after the frame, so that it lies over all the pop-up's buttons while it is
    // active.
    popUp.m_lockInputLayer = Backdrop(root, "InputLock", engine::Colour(0)).Owner();
    popUp.m_lockInputLayer->SetActive(false);
}

} // namespace

void BuildConsentHook(VXGDPR::GDPRInterface& hook) {
    // Both platforms use the same text for revoking. Designated initialisers must follow the order
    // in which the fields are declared, so a new one cannot go just anywhere.
    hook.m_gdprData = {.revokeConsentIosKey = "Consent.Revoke",
                       .revokeConsentAndroidKey = "Consent.Revoke",
                       .titleKey = "Consent.Title",
                       .footerKey = "Consent.Footer",
                       .bodyLinks = {{"Consent.Body", "SettingsScreen.PrivacyPolicy", "https://example.com/privacy"},
                                     {"", "Consent.Partners", "https://example.com/partners"}},
                       .version = "consent_1"};
    hook.m_templateGDPR = BuildConsentPopUp;
}

void BuildRatingHook(VXRating::RatingInterface& hook) {
    hook.m_templateRatingPopUp = BuildRatePopUp;
}

} // namespace content
