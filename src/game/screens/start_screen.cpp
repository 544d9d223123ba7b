/*
 * Runs the screen between fights: on start it fills in the castle label and offers what the last
 * result allows, and the play button leads into the next fight. StartGame locks the screen,
 * announces the start and plays the exit animation, after which BeginFight shows the game screen
 * and starts the battle. The last result comes from PreviousGameStats, which the results screen
 * writes.
 */
#include "game/screens/start_screen.h"

#include "battle/gameplay_events.h"
#include "core/facade/vexlin.h"
#include "game/cosmetics/formation_manager.h"
#include "game/game_manager.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/friendly_player_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/screens/game_screen.h"
#include "game/screens/level_complete_screen.h"

namespace {

/// A start screen has been shown in this run.
engine::PerRun<bool> s_initialised;

void BeginFight() {
    Vexlin::RecordNewPlay();
    GameManager::Instance()->ShowGameScreen(false);
    GameplayEvents::SendBattleStart();
}

} // namespace

void StartScreen::OnCreate() {
    m_canvasGroup = Owner().Add<engine::ui::Group>();
    // Hides the screen while the camera zooms in for an upgrade and brings it back afterwards.
    GameplayEvents::UpgradeZoomInStart.Subscribe(*this, [this] { SetVisible(false); });
    GameplayEvents::UpgradeZoomInFinished.Subscribe(*this, [this] { SetVisible(true); });
}

// Works through the group's alpha and pointer blocking, so the object itself stays active.
void StartScreen::SetVisible(bool visible) {
    m_canvasGroup->m_blocksPointer = visible;
    m_canvasGroup->m_alpha = visible ? 1 : 0;
}

void StartScreen::OnStart() {
    Vexlin::EnableBannerAds(true);
    m_levelText->m_text = CastleLabel();
    VXCore::Keystone::Instance().CrossPromotion().TryShowCrossPromotionAmbient(*m_ambientContainer);
    OfferRewards();
    // Before any fight is recorded OfferRewards returns early, so the first start of a run tries
    // the unlock flow here.
    if (!std::exchange(*s_initialised, true)) PrizeManager::TryDoUnlockFlow();
    Vexlin::TryToShowSpecialOfferAtLocation("home");
}

void StartScreen::OfferRewards() {
    using Status = LevelCompleteScreen::LevelCompleteStatus;
    const Status status = PreviousGameStats::GetStatusOfLastGame();
    if (status == Status::PIP_FAIL) return;
    // A won stage goes through the prize and friendly-player checks; a won level adds the
    // formation check before them and the rating prompt after.
    if (status == Status::LEVEL_COMPLETE) FormationManager::Instance()->CheckNextUnlock();
    PrizeManager::TryDoUnlockFlow();
    FriendlyPlayerManager::Instance()->CheckNextUnlock();
    if (status == Status::LEVEL_COMPLETE) Vexlin::ShowRateUs();
}

void StartScreen::StartGame() {
    // A refusal by CheckCanPlay leaves m_started false, so the button can be pressed again.
    if (m_started || !Vexlin::CheckCanPlay()) return;
    m_started = true;
    // An upgrade bought while the screen slides away would zoom the camera in the middle of the fight.
    m_canvasGroup->m_interactable = false;
    GameplayEvents::SendGameStartedEvent();
    Vexlin::SendProgressionEvent(GameProgressManager::CurrentLevel(), GameProgressManager::CurrentStage(),
                                 VXAnalytics::ProgressPhase::LEVEL_PROGRESS, VXAnalytics::ProgressState::START);
    // If the exit animation can't play, the fight begins directly; m_started would otherwise block
    // another try.
    if (!m_uiAnimator->PlayAnimation(START_OUT_ANIM, BeginFight)) BeginFight();
}
