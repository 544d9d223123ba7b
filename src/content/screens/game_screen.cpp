/*
 * Builds the screen shown during a fight: the castle header, a counter for both teams and a ripple
 * for touches. The counter's holder stays off until the BattleStart event switches it on. The
 * widgets are stored in the fields of GameScreen and TeamCounter, which drive them through named
 * animation states.
 */
#include "game/screens/game_screen.h"

#include "battle/feedback/team_counter.h"
#include "battle/gameplay_events.h"
#include "content/screens/hud.h"
#include "content/screens/screens.h"
#include "content/ui/motion.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

// What TeamCounter needs of a plate. These are references into the scene, so they last only as
// long as the plate.
struct TeamPlate {
    engine::ui::Text& m_count;
    VXCore::UIAnimator& m_pulse;
};

// `pulse` names the state that TeamCounter plays. In it the plate jumps to 1.28 times its size
// within 0.07 seconds and settles back by 0.3. The first, slightly larger fill is the dark rim.
TeamPlate AddTeamPlate(Object& row, engine::Colour colour, std::string_view pulse) {
    Object& plate = Node(row, "Team", {{176, 100}});
    Fill(plate, palette::INK, 34).m_grow = 6;
    Fill(plate, colour, 34).m_bottomTint = palette::Shade(palette::WHITE, 0.82f);
    return {Heading(plate, "", {{150, 90}, {0, 2}}, 78),
            Animate(plate, {{"Idle", Clip()}, {pulse, Clip(0.3f).Scale("", {{0, 1}, {0.07f, 1.28f}, {0.3f, 1}})}})};
}

void AddTeamCounter(Object& parent) {
    Object& holder = FullNode(parent, "TeamCounter");
    Object& row = Row(holder, "Teams", {{600, 100}, {0, -320}, anchor::TOP}, 22);
    PopIn(row);
    const TeamPlate ours = AddTeamPlate(row, palette::OURS, TeamCounter::ANIM_PULSE_BLUE);
    Heading(row, "HomeMenu.Versus", {{100, 80}}, 60, palette::GOLD);
    const TeamPlate theirs = AddTeamPlate(row, palette::THEIRS, TeamCounter::ANIM_PULSE_RED);

    auto& counter = holder.Add<TeamCounter>();
    // The component sits on the holder and is given the row, so it can switch the row off without
    // switching itself off.
    counter.m_activeObject = row;
    counter.m_blueTeamCounter = ours.m_count;
    counter.m_bluePulseAnimator = ours.m_pulse;
    counter.m_redTeamCounter = theirs.m_count;
    counter.m_redPulseAnimator = theirs.m_pulse;

    // This screen also covers the march to the next stage, when there is nobody to count.
    holder.SetActive(false);
    GameplayEvents::BattleStart.Subscribe(holder, [&holder] { holder.SetActive(true); });
}

// At rest the ripple is fully transparent. A touch grows it from 0.2 to full size while it fades
// out over the same 0.4 seconds.
VXCore::UIAnimator& AddTouchRipple(Object& root) {
    constexpr float SECONDS = 0.4f;
    Object& ripple = Node(root, "Ripple", {Vec2(220)});
    Fill(ripple, palette::Faded(palette::WHITE, 0.4f));
    Fill(ripple, palette::Faded(palette::WHITE, 0.6f)).m_grow = -50;
    return Animate(ripple, {{"Idle", Clip().Drive("", SetAlpha, {{0, 0}})},
                            {GameScreen::ANIM_TOUCH, Clip(SECONDS)
                                                         .Scale("", {{0, 0.2f}, {SECONDS, 1, Ease::OUT}})
                                                         .Drive("", SetAlpha, {{0, 1}, {SECONDS, 0, Ease::IN}})}});
}

} // namespace

void BuildGameScreen(Object& root) {
    auto& screen = root.Add<GameScreen>();
    screen.m_screenID = UI::ScreenID::GAMEPLAY_SCREEN;
    Object& safe = SafeNode(root);
    screen.m_levelNumberText = CastleHeader(safe);
    AddTeamCounter(safe);
    // Hiding the safe area takes the header and counter away, but not the ripple, which hangs on
    // the root.
    screen.m_objectsToHide = {safe};
    screen.m_touchInputPS = AddTouchRipple(root);
}

} // namespace content
