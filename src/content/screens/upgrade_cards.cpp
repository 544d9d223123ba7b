/*
 * Builds a row of three cards, one for each upgrade, whose `UpgradeButton` component gets
 * references to the texts, button and animator made here. `Card` puts a whole card together and
 * hands back its bare picture node, which `UpgradeCards` then fills, so new artwork needs no
 * change to the card itself. The clips find their targets by node path from the card's root, so a
 * node renamed in one place has to be renamed in the paths too.
 */
#include "content/screens/upgrade_cards.h"

#include "content/screens/hud.h"
#include "content/ui/shapes.h"
#include "content/ui/widgets.h"
#include "game/upgrades/upgrade_names.h"
#include "game/widgets/upgrade_button.h"
#include "game/widgets/upgrade_button_haptic.h"

namespace content {
namespace {

using engine::Clip;
using engine::Colour;
using engine::Object;
using engine::Vec2;

constexpr float CARD_WIDTH = 330;
constexpr float PICTURE_SIZE = 124;
// Used for both the coin price and the video offer, which therefore lie exactly on top of each
// other; the clips decide which of them is seen.
const Box PRICE_TAG{{290, 80}, {0, 58}, anchor::BOTTOM};

enum class Price { COINS, VIDEO, NONE };

// Sets the visibility of the tags at time 0, so any clip begun with it shows the right one at
// once. COINS gives tag 1, coin 1, video 0; VIDEO gives 0, 0, 1; NONE gives 1, 0, 0, which keeps
// the green tag but drops the coin.
Clip Showing(Price price, float seconds = 0) {
    return Clip(seconds)
        .Drive("Face/Price", SetShown, {{0, price != Price::VIDEO ? 1.0f : 0}})
        .Drive("Face/Price/Amount/Coin", SetShown, {{0, price == Price::COINS ? 1.0f : 0}})
        .Drive("Face/Video", SetShown, {{0, price == Price::VIDEO ? 1.0f : 0}});
}

void AnimateCard(UpgradeButton& upgrade) {
    // Starts and ends at scale 1 so that a looping clip has no jump: swell(1.6, 1.08) reaches 1.08
    // at 0.8 s and is back at 1 at 1.6 s.
    const auto swell = [](float seconds, float size) {
        return engine::Curve<float>{{0, 1}, {seconds / 2, size}, {seconds, 1}};
    };
    // The disabled and maximum states hold the picture at scale 1, which brings it back to size if
    // they cut in during a swell. The press clip leaves out `Showing`, so it changes no price tag.
    // `Card` adds the picture node only after this call.
    upgrade.m_uiAnimator = Animate(
        upgrade.Owner(),
        {{UpgradeButton::ANIM_DISABLED, Showing(Price::COINS).Scale("Face/Picture", {{0, 1}})},
         {UpgradeButton::ANIM_DEFAULT, Showing(Price::COINS, 1.6f).Loop().Scale("Face/Picture", swell(1.6f, 1.08f))},
         {UpgradeButton::ANIM_VIDEOREWARD, Showing(Price::VIDEO, 0.8f).Loop().Scale("Face/Video", swell(0.8f, 1.06f))},
         {UpgradeButton::ANIM_MAX, Showing(Price::NONE).Scale("Face/Picture", {{0, 1}})},
         {UpgradeButton::ANIM_PRESS, Clip(0.2f).Scale("Face/Picture", swell(0.2f, 1.3f))}});
}

Object& Tag(Object& face, std::string name, Colour colour) {
    Object& tag = Node(face, std::move(name), PRICE_TAG);
    Fill(tag, palette::Shade(colour, 0.72f), 28).m_offset = {0, -5};
    Fill(tag, colour, 28);
    return tag;
}

void AddPriceTags(UpgradeButton& upgrade, Object& face) {
    upgrade.m_cost = CoinAmount(Tag(face, "Price", palette::GREEN), {{260, 58}});
    upgrade.m_cost->m_outlineColour = palette::Shade(palette::GREEN, 0.42f);

    Object& video = Row(Tag(face, "Video", palette::GOLD), "Content", PRICE_TAG, 4);
    engine::ui::RectOf(video).Stretch();
    const Colour outline = engine::Rgb(0x7A4A0A);
    OutlinedIcon(video, icon::PLAY, {Vec2(68)}).m_outlineColour = outline;
    auto& free = Heading(video, "UpgradeButtons.Free", {{190, 60}}, 52);
    free.m_fitWidth = 190;
    free.m_outlineColour = outline;
}

/// Gives the place for the card's picture.
Object& Card(Object& row, std::string name, std::string upgradeName, Colour colour) {
    const ButtonWidget card = BlankButton(row, std::move(name), {{CARD_WIDTH, UPGRADE_CARD_HEIGHT}}, colour, 44);
    Object& face = card.m_face;
    auto& upgrade = card.m_root.Add<UpgradeButton>();
    upgrade.m_type = std::move(upgradeName);
    upgrade.m_button = card.m_button;
    upgrade.m_levelString = "UpgradeButtons.Level";

    upgrade.m_name = Heading(face, "", {{210, 60}, {0, -42}, anchor::TOP}, 46);
    upgrade.m_name->m_outlineColour = palette::Shade(colour, 0.42f);
    // Spans 10 to 238 units above the card's bottom (124 less and plus 114) and leaves 10 at each
    // side, so a rim of the card's colour stays visible around it.
    Fill(Node(face, "Sheet", {{CARD_WIDTH - 20, 228}, {0, 124}, anchor::BOTTOM}), palette::PANEL, 34);
    Object& facts = Column(face, "Facts", {{156, 110}, {63, 14}}, 2);
    upgrade.m_level = Label(facts, "", {{156, 48}}, 44);
    // A weapon's value is its level again.
    if (upgrade.m_type != UpgradeNames::WEAPON) upgrade.m_value = Label(facts, "", {{156, 40}}, 34, palette::FAINT_INK);
    AddPriceTags(upgrade, face);
    AnimateCard(upgrade);

    Object& arrow = Node(card.m_root, "Hint", {{64, 76}, {-30, -22}, anchor::TOP_RIGHT});
    arrow.Add<ArrowShape>().m_colour = palette::GOLD;
    Bob(arrow, {0, 16});
    // Hidden from the start; the component receives the reference below and can switch the hint on
    // through it.
    arrow.SetActive(false);
    upgrade.m_FTUEUpgradeArrow = arrow;
    // Captures nothing, so it stays valid however long the component keeps it.
    upgrade.m_onPressVFX = [](Object& effect) { Confetti(effect, {Vec2(560), {0, 60}}, 22, 0.9f); };

    auto& haptic = FullNode(card.m_root, "Haptic").Add<UpgradeButtonHaptic>();
    haptic.m_hapticType = VXHaptics::HapticType::LIGHT;
    card.OnPress(haptic, &UpgradeButtonHaptic::OnPress).OnPress(upgrade, &UpgradeButton::OnPressed);
    // The picture reaches from -147 to -23 across and the facts column from -15 to 141, so a wider
    // picture soon runs into the level text.
    return Node(face, "Picture", {Vec2(PICTURE_SIZE), {-85, 14}});
}

} // namespace

void UpgradeCards(Object& parent, float height) {
    // Three cards of 330 and two gaps of 18 take 1026 of the 1080 units; a fourth card would not
    // fit.
    Object& row = Row(parent, "Upgrades", {{1080, UPGRADE_CARD_HEIGHT}, {0, height}, anchor::BOTTOM}, 18);

    OutlinedIcon(Card(row, "ArmySizeButton", UpgradeNames::ARMY_SIZE, palette::TEAL), icon::PEOPLE, {Vec2(106)},
                 palette::OURS);

    WeaponIcons(Card(row, "WeaponButton", UpgradeNames::WEAPON, palette::ORANGE), {Vec2(PICTURE_SIZE)});

    Object& idle = Card(row, "OfflineEarningsButton", UpgradeNames::OFFLINE_EARNINGS, palette::PURPLE);
    OutlinedIcon(idle, icon::MOON, {Vec2(112), {-6, -2}}, engine::Rgb(0xC9B6FF));
    Coin(idle, {Vec2(66), {26, 20}});
}

} // namespace content
