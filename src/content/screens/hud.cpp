/*
 * Builds the display parts that several screens share: the castle's name over a row of stage pips,
 * the coin balance and the crossed weapons. Each function adds its objects to the given parent
 * together with the component that keeps them up to date. Texts and weapon pictures start empty.
 * BuildPip is handed over as a template, so no pip is made while the header is built.
 */
#include "content/screens/hud.h"

#include "battle/weapons/weapon_icon_updater.h"
#include "content/ui/motion.h"
#include "game/widgets/coin_widget.h"
#include "game/widgets/pip_ui_manager.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr float PIP_SIZE = 52;
/// From the top of the safe area to the middle of the top row.
constexpr float TOP_ROW = -110;

Object& PipMark(Object& pip, engine::Colour colour, float size) {
    Object& mark = Node(pip, "Mark", {Vec2(size)});
    Fill(mark, palette::INK).m_grow = 5;
    Fill(mark, colour).m_bottomTint = palette::Shade(palette::WHITE, 0.86f);
    return mark;
}

// A pip holds three marks on one spot and starts as incomplete. The incomplete mark is the
// smallest, about 31 units against 47 for the complete and 52 for the active one, so either of
// those covers it.
void BuildPip(Object& root) {
    engine::ui::RectOf(root).Place(anchor::CENTRE, {}, Vec2(PIP_SIZE));
    auto& pip = root.Add<PipUI>();
    pip.m_incompletePip = PipMark(root, palette::PANEL, PIP_SIZE * 0.6f);
    pip.m_completePip = PipMark(root, palette::GREEN, PIP_SIZE * 0.9f);
    // An outline in the tick's own white makes its strokes thicker.
    Icon(*pip.m_completePip, icon::CHECK, {Vec2(PIP_SIZE * 0.7f)}, palette::WHITE).m_outline = 1.5f;
    pip.m_completePip->GetInChildren<engine::ui::Icon>()->m_outlineColour = palette::WHITE;
    pip.m_activePip = PipMark(root, palette::GOLD, PIP_SIZE);
    Icon(*pip.m_activePip, icon::FLAG, {Vec2(PIP_SIZE * 0.74f)});
    Breathe(*pip.m_activePip, 0.12f);
    pip.m_completePip->SetActive(false);
    pip.m_activePip->SetActive(false);
}

} // namespace

engine::ui::Text& CastleHeader(Object& parent) {
    // A shade from the top edge sets the header off from whatever castle is behind it.
    Object& shade = FullNode(parent, "Shade");
    // First among its siblings, the shade lies behind whatever the parent already holds.
    shade.SetSiblingIndex(0);
    engine::ui::RectOf(shade).Place(anchor::TOP, {}, {4000, 460});
    Fill(shade, palette::Faded(engine::Rgb(0x2B2F77), 0.42f), 0).m_softness = 360;

    Row(parent, "Pips", {{600, PIP_SIZE}, {0, TOP_ROW - 96}, anchor::TOP}, 24).Add<PipUIManager>().m_pipUiTemplate =
        BuildPip;
    return Heading(parent, "", {{380, 100}, {0, TOP_ROW}, anchor::TOP}, 78);
}

// The pill is 236 wide with its middle 146 from the right edge, which leaves a margin of 28. The
// label sits 31 to the right of the middle to make room for the coin.
void CoinCounter(Object& parent) {
    Object& pill = Node(parent, "Coins", {{236, 84}, {-146, TOP_ROW}, anchor::TOP_RIGHT});
    Fill(pill, palette::Faded(palette::INK, 0.62f));
    Coin(pill, {Vec2(96), {22, 0}, anchor::LEFT});
    auto& widget = pill.Add<CoinWidget>();
    widget.m_currentMoney = Label(pill, "", {{136, 70}, {31, 0}}, 56, palette::WHITE);
}

Object& WeaponIcons(Object& parent, const Box& box) {
    Object& weapons = Node(parent, "Weapons", box);
    // Both images fill the same box and start without a picture; the updater holds them.
    auto& updater = weapons.Add<WeaponIconUpdater>();
    // A second weapon is mirrored behind the first, so that the two cross.
    updater.m_rightWeaponImage = Picture(weapons, {}, {box.m_size});
    updater.m_rightWeaponImage->Owner().SetLocalScale({-1, 1, 1});
    updater.m_leftWeaponImage = Picture(weapons, {}, {box.m_size});
    return weapons;
}

} // namespace content
