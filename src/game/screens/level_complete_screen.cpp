/*
 * Presents the result of a fight, pays its coins and moves the game on. Config stores the status
 * and reward, plays the matching intro and sets up the earnings buttons. A press goes through
 * Choose, which in a key fight first plays the key's arrival and gives the key; PassOn then hands
 * the press to the buttons, and OnButtonSelection pays, saves and continues. The extra coins of a
 * video are paid apart from that, in OnVideoSuccess. The status is also kept outside the screen,
 * where the start screen reads it.
 */
#include "game/screens/level_complete_screen.h"

#include <algorithm>

#include "battle/gameplay_events.h"
#include "core/audio/audio_sound_list.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "engine/ui/canvas.h"
#include "game/game_manager.h"
#include "game/hooks/ad_locations.h"
#include "game/hooks/interstitial_manager.h"
#include "game/hooks/project_analytics_handler.h"
#include "game/levels/level_manager.h"
#include "game/prizes/prize_box_key_cell.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/economy_math.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/simple_bank.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

namespace {

using Status = LevelCompleteScreen::LevelCompleteStatus;
using ButtonType = LevelCompleteScreen::ButtonType;

// Starting as a loss makes StartScreen::OfferRewards return at once until a fight has been
// recorded.
engine::PerRun<Status> s_statusOfLastGame(Status::PIP_FAIL);

// The settings hold one wait per outcome, in milliseconds; a status that is neither PIP_FAIL nor
// PIP_WIN takes the level-win time.
float ClaimDelaySeconds(const VXGameSettings::GameplaySettings& settings, Status status) {
    const int64_t millis = status == Status::PIP_FAIL  ? settings.timeBeforeClaimAppearsLose
                           : status == Status::PIP_WIN ? settings.timeBeforeClaimAppearsWinBattle
                                                       : settings.timeBeforeClaimAppearsWinLevel;
    return VXCore::TimeUtils::WholeSeconds(millis);
}

/// Pays what a video adds to the coins paid at the press.
void OnVideoSuccess(int64_t moneyEarnt, int multiplier) {
    Vexlin::PlayOneShotSFX(Vexlin::Sounds().WinningsCollectDouble);
    // OnButtonSelection pays the reward once, so just the rest is due here: 100 coins at
    // multiplier 3 add 200, for 300 in all.
    SimpleBank::Instance()->AddMoney(economy::Multiply<int64_t>(moneyEarnt, multiplier - 1));
}

} // namespace

void PreviousGameStats::SetStatusOfLastGame(Status status) {
    *s_statusOfLastGame = status;
}

Status PreviousGameStats::GetStatusOfLastGame() {
    return *s_statusOfLastGame;
}

void LevelCompleteScreen::OnStart() {
    VXCore::Keystone::Instance().Haptics().TriggerBurst();
}

void LevelCompleteScreen::Config(Status status, const FightReward& reward) {
    using VXAnalytics::ProgressState;
    const bool lost = status == Status::PIP_FAIL;
    // Closes the START event that StartScreen::StartGame sent; a won stage counts as COMPLETE just
    // as a won level does.
    Vexlin::SendProgressionEvent(GameProgressManager::CurrentLevel(), GameProgressManager::CurrentStage(),
                                 VXAnalytics::ProgressPhase::LEVEL_PROGRESS,
                                 lost ? ProgressState::FAIL : ProgressState::COMPLETE);
    m_moneyEarnt = reward.m_paid;
    // PresentWin chooses its intro and offer from this field, so it must be set before the call
    // below.
    m_levelCompleteStatus = status;
    ProjectAnalyticsHandler::SendGameOverEvent(status, reward);
    lost ? PresentLoss() : PresentWin();
    ShowKeys();

    const auto settings = Vexlin::GetGameSettings();
    // The selection callback is tied to the screen's lifetime. The video callback instead holds
    // the coins by value and no pointer to the screen, because the flow moves on during the video
    // and the payment must not depend on this object.
    m_earningsButtons->Config(
        m_moneyEarnt, *settings->gameOverVideoRewardButton,
        engine::WhileAlive(*this, &LevelCompleteScreen::OnButtonSelection),
        [coins = m_moneyEarnt](ButtonType, int multiplier) { OnVideoSuccess(coins, multiplier); },
        status == Status::LEVEL_COMPLETE && settings->gameplaySettings->forceTripleOnLevelWin, {},
        ClaimDelaySeconds(*settings->gameplaySettings, status));
    // Ungrouped, as the buttons below repeat it.
    m_earningsText->m_text = fmt::format("${}", m_moneyEarnt);
    PreviousGameStats::SetStatusOfLastGame(status);
}

void LevelCompleteScreen::PresentLoss() {
    Vexlin::PlaySFX(Vexlin::Sounds().LevelFail);
    m_niceTryText->m_text = GetNiceTryFlavour();
    PlayIntro(ANIM_LEVELLOST_INTRO);
    Vexlin::TryToShowSpecialOfferAtLocation("game_over");
}

void LevelCompleteScreen::PresentWin() {
    // A won stage and a won level share the sound and haptics, but the special offer is kept for a
    // won level.
    const bool levelWon = m_levelCompleteStatus == Status::LEVEL_COMPLETE;
    Vexlin::PlaySFX(Vexlin::Sounds().LevelWin);
    Vexlin::TriggerHaptics(VXHaptics::HapticType::MEDIUM);
    PlayIntro(levelWon ? ANIM_LEVELWIN_INTRO : ANIM_STAGECOMPLETE_INTRO);
    if (levelWon) Vexlin::TryToShowSpecialOfferAtLocation("level_complete");
}

void LevelCompleteScreen::PlayIntro(std::string_view name) {
    // False while the intro plays, which makes Choose refuse presses outside a key fight. If the
    // animation can't be played, the flag becomes true at once; otherwise those presses would be
    // refused for good.
    m_introAnimFinished = !m_uiAnimator->PlayAnimation(name, [this] { m_introAnimFinished = true; });
}

std::string LevelCompleteScreen::GetNiceTryFlavour() const {
    return Vexlin::GetLocalisedText(platform::Rng().Pick(m_niceTryKeys));
}

void LevelCompleteScreen::ShowKeys() {
    m_keyRewardHolder->SetActive(PrizeManager::IsEnabled());
    // Cells fill from the front: with 2 keys held, cells 0 and 1 play unlocked and the rest play
    // locked.
    for (int i = 0; i < std::ssize(m_keyCells); ++i) {
        i < PrizeManager::GetKeyCount() ? m_keyCells[i]->PlayUnlockedAnim() : m_keyCells[i]->PlayLockedAnim();
    }
}

bool LevelCompleteScreen::IsKeyFight(Status status) {
    return status != Status::PIP_FAIL && PrizeManager::WillLevelGiveKey(GameProgressManager::CurrentLevel());
}

void LevelCompleteScreen::AnimEventTryShowKeyReward() {
    // Also hides the object when no key is due; PlayKeyAnim activates it by itself, whether or not
    // this event has run.
    m_keyRewardAnim->Owner().SetActive(PrizeManager::IsEnabled() && IsKeyFight());
}

void LevelCompleteScreen::Choose(ButtonType type) {
    // A press is dropped once the buttons have taken one, or while a key is on its way, so the key
    // can't be started twice.
    if (m_earningsButtons->HasBeenPressed() || m_key == Key::ARRIVING) return;
    // This branch doesn't wait for the intro. Once the key is GIVEN, a further press takes the
    // plain branch below, so one screen gives at most one key.
    if (m_key == Key::NOT_GIVEN && IsKeyFight()) {
        if (type == ButtonType::COLLECT) {
            PlayKeyAnim(type);
        } else {
            TryShowAdvertAndKeyAnim(type);
        }
    } else if (m_introAnimFinished) {
        PassOn(type);
    }
}

void LevelCompleteScreen::TryShowAdvertAndKeyAnim(ButtonType type) {
    // Checked before the key moves: if no video can be shown, m_key stays NOT_GIVEN and the player
    // may still collect.
    if (m_earningsButtons->CheckVideo(type)) PlayKeyAnim(type);
}

void LevelCompleteScreen::PlayKeyAnim(ButtonType then) {
    m_key = Key::ARRIVING;
    // The count is read before the key is given, so it is the index of the next free cell: with 1
    // key held, the key lands in cell 1. A count past the end is held to the last cell.
    const int index = std::clamp(PrizeManager::GetKeyCount(), 0, static_cast<int>(m_keyCells.size()) - 1);
    const auto land = [this, index, then] {
        m_keyCells[index]->PlayRewardedAnim(engine::WhileAlive(*this, [this, then] { GiveKey(then); }));
    };
    m_keyRewardAnim->Owner().SetActive(true);
    // When the flying animation can't play, the key lands directly; otherwise m_key would stay
    // ARRIVING and block each later press.
    if (!m_keyRewardAnim->PlayAnimation(ANIM_KEYREWARD_AWARDKEY, land)) land();
}

// Should the video have gone in the meantime, the player keeps the key and chooses again.
void LevelCompleteScreen::GiveKey(ButtonType then) {
    PrizeManager::TryGiveKey(GameProgressManager::CurrentLevel());
    UnpaidReward::KeyGiven();
    // Set before PassOn, which may decline a video choice and leave the screen open for another
    // press.
    m_key = Key::GIVEN;
    PassOn(then);
}

void LevelCompleteScreen::PassOn(ButtonType type) {
    // A video is checked again here because time may have passed during the key's animation.
    // Collecting needs no check.
    if (type == ButtonType::COLLECT || m_earningsButtons->CheckVideo(type)) m_earningsButtons->OnButtonPressed(type);
}

void LevelCompleteScreen::OnButtonSelection(ButtonType type) {
    // Turns off input for the whole screen, since it stays visible while an ad or the outro runs.
    Owner().Add<engine::ui::Group>().m_interactable = false;
    if (type == ButtonType::COLLECT) Vexlin::PlayOneShotSFX(Vexlin::Sounds().WinningsCollect);
    // Settling the kept reward and paying its coins both come before the save in Continue, so that
    // the save follows both changes.
    UnpaidReward::Settle();
    SimpleBank::Instance()->AddMoney(m_moneyEarnt);
    Continue(type);
}

void LevelCompleteScreen::Continue(ButtonType type) {
    Vexlin::Save();
    // The flow moves on while a video plays.
    if (type != ButtonType::COLLECT) return ContinueInFlow();
    // The interstitial is tried for a plain collect alone; a video choice has already returned
    // above. The flow continues from the callback, provided that the screen still exists.
    InterstitialManager::Instance()->TryShowAd(AdLocations::AFTER_RESULTS,
                                               engine::WhileAlive(*this, &LevelCompleteScreen::ContinueInFlow));
}

void LevelCompleteScreen::ContinueInFlow() {
    switch (m_levelCompleteStatus) {
        case Status::LEVEL_COMPLETE:
            // The game screen waits for the end of the outro, while the restart event after the
            // switch is sent without waiting.
            m_uiAnimator->PlayAnimation(ANIM_LEVELWIN_OUTRO, [] { GameManager::Instance()->ShowGameScreen(true); });
            break;
        case Status::PIP_WIN: LevelManager::Instance()->MoveOntoNextPip(); break;
        case Status::PIP_FAIL: GameplayEvents::SendPipReset(); break;
    }
    GameplayEvents::SendRestartGameEvent();
}

void LevelCompleteScreen::LoadLevelBehindFade() {
    LevelManager::Instance()->GenerateNextLevel();
}
