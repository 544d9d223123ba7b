/*
 * Builds the object trees of the reward pop-ups and files their builders in a catalogue. A builder
 * adds the game's component to the root, lays out a framed panel, stores the widgets the component
 * needs in its fields and binds the buttons to its methods. Pictures and texts that depend on the
 * prize are left empty here. The small helpers at the top give these pop-ups the same look.
 */
#include "content/rewards/reward_pop_ups.h"

#include "content/rewards/prize_box.h"
#include "content/rewards/reward_pictures.h"
#include "content/rewards/unit_portraits.h"
#include "content/screens/earnings_buttons.h"
#include "content/ui/widgets.h"
#include "game/popups/offline_earnings_pop_up.h"
#include "game/popups/pop_up_cosmetic_unlock.h"
#include "game/popups/pop_up_formation_unlocked.h"
#include "game/popups/pop_up_reward_unit.h"
#include "game/popups/popup_clear_interstitial.h"
#include "game/prizes/pop_up_prize_box.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

/// A picture that springs up in front of turning rays.
engine::ui::Image& Showcase(Object& panel, engine::BitmapPtr bitmap, float pictureSize) {
    // The stage reserves 460 units of the panel's height, while the rays, at 600, spill over it on
    // purpose of their size alone. The picture may be empty at this point; the caller keeps the
    // returned image to set it later.
    Object& stage = Node(panel, "Showcase", {{PANEL_CONTENT_WIDTH, 460}});
    Rays(stage, {Vec2(600)});
    Object& prize = Node(stage, "Prize", {Vec2(pictureSize)});
    PopIn(prize, 0.15f);
    auto& picture = Picture(prize, std::move(bitmap), {Vec2(pictureSize)});
    // PopIn moves the outer node and Breathe the picture inside it, so the two motions never write
    // to the same object.
    Breathe(picture.Owner());
    return picture;
}

// The text starts empty, and the caller hands it to the pop-up's component.
engine::ui::Text& PrizeName(Object& panel) {
    return Label(panel, "", {{PANEL_CONTENT_WIDTH, 100}}, 84);
}

void Explain(Object& panel, const std::string& key) {
    Paragraph(panel, key, {{PANEL_CONTENT_WIDTH, 120}}, 46).m_colour = palette::FAINT_INK;
}

/// What the two pop-ups that present a formation have in common.
template <class PopUp>
Object& PresentFormation(PopUp& popUp, const std::string& titleKey, engine::Colour ribbon) {
    // Works for a component that has `m_displayImage` and `m_displayName`. It returns the panel so
    // that the caller can put its own button below the shared parts. The confetti hangs on the
    // root and not on the panel, so it takes no place in the panel's layout.
    Object& panel = Frame(popUp.Owner(), titleKey, ribbon).m_panel;
    popUp.m_displayImage = Showcase(panel, {}, 330);
    popUp.m_displayName = PrizeName(panel);
    Explain(panel, "Rewards.FormationHint");
    Confetti(popUp.Owner(), {Vec2(1500), {0, 150}}, 70);
    return panel;
}

void BuildFormationUnlocked(Object& root) {
    auto& popUp = root.Add<PopUpFormationUnlocked>();
    Object& panel = PresentFormation(popUp, "Rewards.NewFormation", palette::PURPLE);
    PrimaryButton(panel, "ClaimButton", "Rewards.Claim").OnPress(popUp, &PopUpFormationUnlocked::OnClaimPressed);
}

// Same title and body as BuildFormationUnlocked; the ribbon's colour, the button and the component
// behind it differ.
void BuildCosmeticUnlock(Object& root) {
    auto& popUp = root.Add<PopUpCosmeticUnlock>();
    Object& panel = PresentFormation(popUp, "Rewards.NewFormation", palette::ORANGE);
    PrimaryButton(panel, "CloseButton", "Rewards.Great").OnPress(popUp, &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void BuildNewUnit(Object& root) {
    auto& popUp = root.Add<PopUpRewardUnit>();
    popUp.m_titles = {"PopupNewUnitReward.Title1", "PopupNewUnitReward.Title2", "PopupNewUnitReward.Title3"};
    // Each row ties a unit's id to the function that draws it and to a text key. The portraits are
    // passed as functions and not called, so building this pop-up draws neither of them.
    popUp.m_unitSpriteIds = {{"archer", ArcherPortrait, "PopupNewUnitReward.Archer"},
                             {"cavalry", CavalryPortrait, "PopupNewUnitReward.Cavalry"}};

    // The ribbon starts without a title, since there are three in `m_titles` to choose from. The
    // component gets the text object to fill in.
    const PopUpFrame frame = Frame(root, "", palette::ORANGE);
    Object& panel = frame.m_panel;
    popUp.m_titleText = frame.m_title;
    popUp.m_displayImage = Showcase(panel, {}, 460);
    popUp.m_unlockText = PrizeName(panel);
    Explain(panel, "PopupNewUnitReward.Body");
    VideoButton(panel, "ClaimButton", PopUpRewardUnit::NEW_UNIT_POPUP_KEY)
        .OnPress(popUp, &PopUpRewardUnit::OnClaimPressed);
    TextButton(panel, "CloseButton", "Rewards.NoThanks").OnPress(popUp, &PopUpRewardUnit::OnClosedPopUpPressed);
}

void BuildOfflineEarnings(Object& root) {
    auto& popUp = root.Add<OfflineEarningsPopUp>();
    Object& panel = Frame(root, "OfflineEarnings.Title", palette::TEAL).m_panel;
    Explain(panel, "OfflineEarnings.Body");
    Showcase(panel, CoinPilePicture(), 400);
    popUp.m_amountUI = Heading(panel, "", {{PANEL_CONTENT_WIDTH, 160}}, 150, palette::GOLD);
    auto& buttons = EarningsButtons(panel);
    // The three presses go to the buttons' own component here, whereas the results screen binds
    // them to itself. EarningsButtons leaves them unbound, so a button missed here would do
    // nothing.
    buttons.m_collectButton.m_button->OnPress(buttons, &VideoEarningsButtons::OnCollectPressed);
    buttons.m_doubleButton.m_button->OnPress(buttons, &VideoEarningsButtons::OnDoublePressed);
    buttons.m_tripleButton.m_button->OnPress(buttons, &VideoEarningsButtons::OnTriplePressed);
    popUp.m_earningsButtons = buttons;
    // This button stands apart from the earnings group, although one in there is also called
    // "CollectButton". The component keeps its root object, which covers the whole button with its
    // label.
    popUp.m_continueButton = PrimaryButton(panel, "CollectButton", "Rewards.Claim")
                                 .OnPress(popUp, &OfflineEarningsPopUp::OnContinueButtonPressed)
                                 .m_root;
}

// The backdrop is faded to an alpha of 0, so this pop-up has nothing to see: no frame, no text and
// no button.
void BuildClearInterstitial(Object& root) {
    root.Add<PopupClearInterstitial>();
    Backdrop(root, "Blocker", palette::Faded(palette::INK, 0));
}

} // namespace

// Each builder is filed under the TEMPLATE_NAME of its own component, so a renamed pop-up needs no
// change here. The builders are only stored by these calls.
void RegisterRewardPopUps(engine::Catalogue& templates) {
    templates.Add(std::string(OfflineEarningsPopUp::TEMPLATE_NAME), BuildOfflineEarnings);
    templates.Add(std::string(PopUpFormationUnlocked::TEMPLATE_NAME), BuildFormationUnlocked);
    templates.Add(std::string(PopUpRewardUnit::TEMPLATE_NAME), BuildNewUnit);
    templates.Add(std::string(PopupClearInterstitial::TEMPLATE_NAME), BuildClearInterstitial);
    templates.Add(std::string(PopUpCosmeticUnlock::TEMPLATE_NAME), BuildCosmeticUnlock);
    templates.Add(std::string(PopUpPrizeBox::TEMPLATE_NAME), BuildPrizeBox);
}

} // namespace content
