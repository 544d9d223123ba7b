/*
 * Fills the root with confetti, a ribbon and a weapon showcase, and gives it clips that spring the
 * ribbon and showcase in and shrink them away. The display ends itself: a gameplay event starts
 * the outro, and the end of the outro destroys the root.
 */
#include "battle/gameplay_events.h"
#include "content/screens/hud.h"
#include "content/screens/screens.h"
#include "content/ui/motion.h"

namespace content {

using engine::Clip;
using engine::Object;
using engine::Vec2;

void BuildWeaponUpgradedDisplay(Object& root) {
    root.m_name = "WeaponUpgraded";
    // The middle of the screen is left to the soldier.
    Object& safe = SafeNode(root);
    Confetti(safe, {{1200, 900}, {0, -260}, anchor::TOP}, 50);
    Ribbon(safe, "HomeMenu.NewWeapon", {{940, 180}, {0, -240}, anchor::TOP}, palette::ORANGE);

    Object& showcase = Node(safe, "Showcase", {Vec2(300), {0, BANNER_HEIGHT + 210}, anchor::BOTTOM});
    Rays(showcase, {Vec2(760)}, engine::Rgb(0xFFE27A));
    Object& disc = FullNode(showcase, "Disc");
    Fill(disc, palette::ORANGE).m_grow = 14;
    Fill(disc, palette::PANEL);
    WeaponIcons(disc, {Vec2(210)});

    // Reaches zero at 0.15 s, exactly the length of the outro clip; a longer curve would be cut
    // off with the ribbon still in view.
    const engine::Curve<float> shrink{{0, 1}, {0.15f, 0, engine::Ease::IN}};
    auto& animator = Animate(
        root, {{"Intro", Clip(0.5f).Scale("SafeArea/Ribbon", SpringIn()).Scale("SafeArea/Showcase", SpringIn(0.2f))},
               {"Outro", Clip(0.15f).Scale("SafeArea/Ribbon", shrink).Scale("SafeArea/Showcase", shrink)}});
    // Destruction waits in the outro's callback, since destroying the root straight away would
    // take the animation with it.
    GameplayEvents::UpgradeZoomInFinished.Subscribe(
        animator, [&animator, &root] { animator.PlayAnimation("Outro", [&root] { root.Destroy(); }); });
}

} // namespace content
