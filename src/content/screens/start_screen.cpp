/*
 * Builds the home screen: castle header, settings, coins, upgrade cards and the play button with a
 * smaller button on either side. What should slide away is sorted under two nodes, "Top" and
 * "Bottom", which the two animations move by path. The side buttons share one layout, and their
 * components get the objects they show or hide. The formation button also carries a hint that
 * starts hidden.
 */
#include "game/screens/start_screen.h"

#include "content/screens/hud.h"
#include "content/screens/screens.h"
#include "content/screens/upgrade_cards.h"
#include "content/ui/shapes.h"
#include "content/ui/widgets.h"
#include "game/widgets/formation_button.h"
#include "game/widgets/settings_button.h"
#include "services/store/no_ads_controls.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

// Heights of middles above the bottom of the safe area.
constexpr float CARDS_HEIGHT = BANNER_HEIGHT + 16 + UPGRADE_CARD_HEIGHT / 2;
// The first two terms reach the top edge of the cards. The play button is 190 tall, so its lower
// edge clears them by 45.
constexpr float PLAY_HEIGHT = CARDS_HEIGHT + UPGRADE_CARD_HEIGHT / 2 + 140;

/// The buttons that flank the play button.
const Vec2 SIDE_BUTTON_SIZE{170, 190};
// Leaves 53 units to the play button: 428 less half of the side button, 85, and half of the play
// button, 290.
constexpr float SIDE_BUTTON_X = 428;

// The hint's component sits on the holder while `m_visuals` is the tap area inside it, so hiding
// the hint does not switch its component off.
void AddFormationHint(Object& holder, Object& visuals) {
    auto& hint = holder.Add<FormationFTUE>();
    // It covers the button too, so that the first tap on either dismisses it.
    const ButtonWidget area = BareButton(visuals, "FormationButton", {SIDE_BUTTON_SIZE});
    area.OnPress(hint, &FormationFTUE::OnPress);
    hint.m_visuals = area.m_root;

    Object& callout = Node(area.m_root, "Callout", {{0, 0}, {0, 180}});
    Object& bubble = Node(callout, "Bubble", {{480, 150}, {-150, 130}});
    // The bubble reaches beyond the button, so it has to catch presses itself for a tap on it to
    // count.
    Raise(bubble, palette::PANEL, 44).m_blocksPointer = true;
    Paragraph(bubble, "HomeMenu.FormationHint", {{430, 120}}, 48);
    Node(callout, "Arrow", {{72, 84}}).Add<ArrowShape>().m_colour = palette::GOLD;
    Bob(callout, {0, 16});
    area.m_root.SetActive(false);
}

// What a caller needs to finish a side button: the button to bind, the sheet to draw on and the
// caption to change.
struct SideButton {
    ButtonWidget m_button;
    Object& m_sheet;
    engine::ui::Text& m_caption;
};

/// A sheet for a picture, above a caption. The caption may take two lines, since on one a long one shrinks until
/// it cannot be read.
SideButton AddSideButton(Object& parent, std::string name, const std::string& captionKey, const Box& box) {
    const ButtonWidget button = BlankButton(parent, std::move(name), box, palette::SLATE, 40);
    Object& sheet = Node(button.m_face, "Sheet", {{150, 104}, {0, 27}});
    Fill(sheet, palette::PANEL, 30);
    engine::ui::Text& caption = Heading(button.m_face, captionKey, {{162, 64}, {0, -60}}, 32);
    caption.m_wrap = true;
    return {button, sheet, caption};
}

void AddNoAdsButton(Object& parent) {
    const Box box{SIDE_BUTTON_SIZE, {-SIDE_BUTTON_X, PLAY_HEIGHT}, anchor::BOTTOM};
    const auto [button, sheet, caption] = AddSideButton(parent, "NoAdsButton", "Store.NoAds", box);
    // The component goes on the button's own root, since this button has no holder around it.
    button.OnPress(button.m_root.Add<NoAdsButton>(), &NoAdsButton::OnNoAdsPurchasePress);
    Icon(sheet, icon::BLOCK, {Vec2(110)}, palette::PINK);
    // Comes after the icon, so the word lies over the block sign.
    Label(sheet, "Store.Ads", {{76, 44}}, 40);
}

void AddFormationButton(Object& parent) {
    // Holder and visuals are separate so that the component, on the holder, can hide the button
    // and stay active itself. The holder carries the position, which is why the button inside is
    // given only a size.
    Object& holder = Node(parent, "Formation", {SIDE_BUTTON_SIZE, {SIDE_BUTTON_X, PLAY_HEIGHT}, anchor::BOTTOM});
    auto& formation = holder.Add<FormationButton>();
    Object& visuals = FullNode(holder, "Visuals");
    formation.m_visuals = visuals;

    const auto [button, sheet, caption] = AddSideButton(visuals, "FormationButton", "", {SIDE_BUTTON_SIZE});
    button.OnPress(formation, &FormationButton::OnPressed);
    // Picture and caption start empty; the component holds both to show the current formation.
    formation.m_displayImage = Picture(sheet, {}, {Vec2(100)});
    formation.m_formationNameText = caption;

    Object& badge = Node(button.m_root, "New", {{116, 52}, {-54, 2}, anchor::TOP_RIGHT});
    Fill(badge, palette::WHITE).m_grow = 4;
    Fill(badge, palette::PINK);
    Label(badge, "HomeMenu.New", {{96, 40}}, 34, palette::WHITE);
    Breathe(badge, 0.12f);
    formation.m_newIcon = badge;

    // Added last, so the hint's tap area lies over the button.
    AddFormationHint(holder, visuals);
}

/// The corner controls leave by the top and the rest by the bottom.
Clip Slide(float seconds, float from, float to, Ease ease) {
    // `from` and `to` are shares of the distance: 0 is in place and 1 is fully away. StartIn goes
    // from 1 to 0, so "Top" comes down from 400 and "Bottom" up from -1000.
    const auto travel = [&](float distance) {
        return engine::Curve<engine::Vec3>{{0, {0, distance * from, 0}}, {seconds, {0, distance * to, 0}, ease}};
    };
    return Clip(seconds).Move("SafeArea/Top", travel(400)).Move("SafeArea/Bottom", travel(-1000));
}

} // namespace

void BuildStartScreen(Object& root) {
    auto& screen = root.Add<StartScreen>();
    screen.m_screenID = UI::ScreenID::START_SCREEN;
    Object& safe = SafeNode(root);
    screen.m_levelText = CastleHeader(safe);

    // The name is part of the path in Slide, as is "Bottom" below. The header and "Ambient" hang
    // directly on the safe area and therefore stay put during both slides.
    Object& top = FullNode(safe, "Top");
    IconButton(top, "SettingsButton", icon::SETTINGS, {Vec2(TOUCH_SIZE), {100, -114}, anchor::TOP_LEFT})
        .OnPress(root.Add<SettingsButton>(), &SettingsButton::OnPress);
    CoinCounter(top);
    screen.m_ambientContainer = Node(safe, "Ambient", {{260, 320}, {165, -400}, anchor::TOP_LEFT});

    Object& bottom = FullNode(safe, "Bottom");
    const ButtonWidget play =
        PrimaryButton(bottom, "PlayButton", "HomeMenu.Fight", {{580, 190}, {0, PLAY_HEIGHT}, anchor::BOTTOM});
    play.OnPress(screen, &StartScreen::StartGame).m_label->m_size = 104;
    // The motion is on the button's root, so its label moves along with it.
    Breathe(play.m_root);
    UpgradeCards(bottom, CARDS_HEIGHT);
    AddNoAdsButton(bottom);
    AddFormationButton(bottom);

    // The same slide serves both ways with the ends swapped, each in 0.3 seconds. StartScreen
    // knows the second by START_OUT_ANIM.
    screen.m_uiAnimator = Animate(root, {{"StartIn", Slide(0.3f, 1, 0, Ease::OUT)},
                                         {StartScreen::START_OUT_ANIM, Slide(0.3f, 0, 1, Ease::WIND_UP)}});
}

} // namespace content
