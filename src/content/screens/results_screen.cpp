/*
 * Builds the screen that follows a fight, with one animator on the root running it. Each outcome
 * has its own hidden part and an intro state that reveals it; the keys, earnings and buttons are
 * shared by all outcomes. The outro drops a curtain and has the next level loaded behind it. The
 * clips find objects by path, so the node names "Content", "Dimmer", "Curtain" and "SafeArea" must
 * match those in the tracks, and the states must go by the names LevelCompleteScreen plays.
 */
#include "content/rewards/prize_box.h"
#include "content/rewards/reward_pictures.h"
#include "content/screens/earnings_buttons.h"
#include "content/screens/hud.h"
#include "content/screens/screens.h"
#include "content/ui/motion.h"
#include "game/prizes/prize_box_key_cell.h"
#include "game/prizes/prize_manager.h"
#include "game/screens/level_complete_screen.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;
using Screen = LevelCompleteScreen;

constexpr float INTRO_SECONDS = 0.25f;
constexpr float KEY_ROW_Y = 320;
constexpr float KEY_REWARD_Y = 140;

// One row for each way a fight can end. The state's name also serves as the name of the outcome's
// node.
struct Outcome {
    std::string_view m_state;
    const char* m_titleKey;
    engine::Colour m_colour;
    /// 0 for none.
    int m_confetti;
};

const Outcome OUTCOMES[]{{Screen::ANIM_STAGECOMPLETE_INTRO, "Results.StageWon", palette::PURPLE, 40},
                         {Screen::ANIM_LEVELWIN_INTRO, "Results.LevelWon", palette::ORANGE, 90},
                         {Screen::ANIM_LEVELLOST_INTRO, "Results.Lost", palette::SLATE, 0}};

/// The screen ignores presses during its intro, so its buttons do not sink either.
void SetPressable(Object& object, float pressable) {
    object.Get<engine::ui::Group>()->m_interactable = pressable >= 1;
}

/// Makes the outcome's own part of the screen, and gives the state that shows it.
MotionState AddOutcome(Object& content, const Outcome& outcome) {
    Object& part = FullNode(content, std::string(outcome.m_state));
    // A lost fight has a count of 0 and so gets neither rays nor confetti.
    if (outcome.m_confetti > 0) {
        Rays(part, {Vec2(1100), {0, -40}}, palette::Faded(engine::Rgb(0xFFE27A), 0.55f));
        Confetti(part, {{1300, 1100}, {0, 520}}, outcome.m_confetti, 2.6f);
    }
    // Ribbon gives its text, so the parent is taken to make the whole ribbon spring in.
    PopIn(*Ribbon(part, outcome.m_titleKey, {{950, 190}, {0, 570}}, outcome.m_colour).Owner().Parent());
    part.SetActive(false);

    // The part is shown at once and the dimmer fades in over the 0.25 seconds, while the buttons
    // stay dead until the very end. The key reward is asked for at 0.1, before the intro is over.
    return {outcome.m_state, Clip(INTRO_SECONDS)
                                 .Drive("Content/" + part.m_name, SetShown, {{0, 1}})
                                 .Drive("Dimmer", SetAlpha, {{0, 0}, {INTRO_SECONDS, 1, Ease::OUT}})
                                 .Drive("Content", SetPressable, {{0, 0}, {INTRO_SECONDS, 1, Ease::HOLD}})
                                 .Call(0.1f, [](Object& root) { root.Get<Screen>()->AnimEventTryShowKeyReward(); })};
}

/// A curtain falls, the next level is built behind it, and it lifts again.
Clip Outro() {
    // The curtain is opaque from 0.3 to 0.55 seconds. The old content vanishes at 0.3 and the
    // level loads at 0.32, both inside that window, so neither can be seen. Keep them there if the
    // timing changes.
    return Clip(0.9f)
        .Drive("Curtain", SetShown, {{0, 1}})
        .Drive("Curtain", SetAlpha, {{0, 0}, {0.3f, 1}, {0.55f, 1}, {0.9f, 0}})
        .Drive("Content", SetAlpha, {{0, 1}, {0.3f, 0, Ease::HOLD}})
        .Drive("SafeArea", SetAlpha, {{0, 1}, {0.3f, 0, Ease::HOLD}})
        .Drive("Dimmer", SetAlpha, {{0, 1}, {0.3f, 0, Ease::HOLD}})
        .Call(0.32f, [](Object& root) { root.Get<Screen>()->LoadLevelBehindFade(); });
}

void AddKeys(Screen& screen, Object& content) {
    Object& row = Row(content, "Keys", {{490, 160}, {0, KEY_ROW_Y}}, 24);
    Raise(row, palette::PANEL, engine::ui::Panel::PILL);
    PopIn(row, 0.1f);
    screen.m_keyRewardHolder = row;
    // The cells are stored in the order in which they stand in the row, one for each key a prize
    // box takes.
    for (int i = 0; i < PrizeManager::KEYS_NEEDED_FOR_UNLOCK; ++i) {
        Object& cell = row.AddChild("KeyCell");
        BuildKeyCell(cell);
        screen.m_keyCells.emplace_back(cell.Get<PrizeBoxKeyCell>());
    }

    Object& reward = Node(content, "KeyReward", {{0, 0}, {0, KEY_REWARD_Y}});
    Heading(reward, "Results.KeyWon", {{120, 90}, {-75, 0}}, 84, palette::GOLD);
    Picture(reward, KeyPicture(), {Vec2(150), {60, 0}});
    // The key flies 180 units up, from its own height of 140 to the key row at 320, and shrinks to
    // nothing as it arrives. The offset comes from the two constants, so moving either row keeps
    // the flight right.
    screen.m_keyRewardAnim =
        Animate(reward, {{"Appear", Clip(0.45f).Scale("", SpringIn(0.15f))},
                         {Screen::ANIM_KEYREWARD_AWARDKEY,
                          Clip(0.35f)
                              .Move("", {{0, {0, 0, 0}}, {0.35f, {0, KEY_ROW_Y - KEY_REWARD_Y, 0}, Ease::WIND_UP}})
                              .Scale("", {{0, 1}, {0.15f, 1.3f}, {0.35f, 0, Ease::IN}})}});
    reward.SetActive(false);
}

} // namespace

void BuildResultsScreen(Object& root) {
    auto& screen = root.Add<Screen>();
    screen.m_screenID = UI::ScreenID::RESULT_SCREEN;
    Backdrop(root, "Dimmer", palette::DIMMER);
    Object& content = FullNode(root, "Content");
    content.Add<engine::ui::Group>();

    // "Waiting" is an empty clip, so nothing moves until the screen plays an outcome.
    std::vector<MotionState> states{{"Waiting", Clip()}, {Screen::ANIM_LEVELWIN_OUTRO, Outro()}};
    for (const Outcome& outcome : OUTCOMES) states.push_back(AddOutcome(content, outcome));

    AddKeys(screen, content);
    // Stands at the same height as the key reward, so the two are meant to take turns.
    screen.m_niceTryText = Heading(content, "", {{920, 90}, {0, KEY_REWARD_Y}}, 60);
    screen.m_niceTryKeys = {"Results.NiceTry1", "Results.NiceTry2", "Results.NiceTry3", "Results.NiceTry4"};
    screen.m_earningsText = CoinAmount(content, {{860, 190}, {0, -40}});
    PopIn(*screen.m_earningsText->Owner().Parent(), 0.15f);

    auto& buttons = EarningsButtons(content, {0, -430});
    buttons.m_collectButton.m_button->OnPress(screen, &Screen::OnCollectPressed);
    buttons.m_doubleButton.m_button->OnPress(screen, &Screen::OnDoublePressed);
    buttons.m_tripleButton.m_button->OnPress(screen, &Screen::OnTriplePressed);
    screen.m_earningsButtons = buttons;

    CoinCounter(SafeNode(root));
    // Added after everything else so that it covers the whole screen, and left off until the outro
    // shows it.
    Backdrop(root, "Curtain", palette::INK).Owner().SetActive(false);
    screen.m_uiAnimator = Animate(root, states);
}

} // namespace content
