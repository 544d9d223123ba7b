// The camera between fights: the start of a level and the moves from stage to stage.
#include "battle/camera/camera_controller.h"

#include <memory>

#include "battle/castle/castle.h"
#include "battle/castle/king.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/levels/level_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/screens/screen_manager.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "settings/game_settings.h"

using engine::Vec3;

namespace {

// In seconds of engine time, so slow motion stretches the move as well.
constexpr float TRANSITION_TIME = 0.75f;
constexpr float IDLE_WIDENING_TIME = 0.25f;
// How far above the king's own height the castle's dolly track runs.
constexpr float CAMERA_Y_KING_OFFSET = 3;

/// The results screen's curtain stays down until the screen gives way to the next one.
bool CurtainDown() {
    // With no screen manager or no current screen the curtain counts as up, so PanOutFromCastle
    // does not wait.
    const auto* screens = UI::ScreenManager::Instance();
    const UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
    return screen && screen->GetScreenID() == UI::ScreenID::RESULT_SCREEN;
}

} // namespace

void CameraController::Init() {
    // The pointer leads into the zoom camera's own follow, so that follow must exist here and must
    // not be replaced later.
    m_zoomFollow = &m_zoomCamera->m_follow.value();
    // The baseline to which each battle start adds its distance, so that one fight's changes do
    // not carry over to the next.
    m_originalZoomOffset = m_zoomFollow->m_offset;
    if (const auto settings = Vexlin::GetGameSettings(); settings && settings->gameplaySettings) {
        m_dynamicCameraEnabled = settings->gameplaySettings->dynamicBattleCameraEnabled;
    }

    LevelManager::LevelInitialised.Subscribe(*this, [this](const auto&) { OnLevelInitialised(); });
    GameplayEvents::PipReset.Subscribe(*this, [this] {
        TransitionToPip(true, false);
        m_battleStarted = false;
    });
    GameplayEvents::BattleStart.Subscribe(*this, &CameraController::OnBattleStart);
    GameplayEvents::FinalBlow.Subscribe(*this, [this] { m_battleStarted = false; });
    GameplayEvents::RoundOver.Subscribe(*this, [this](bool) {
        // The next battle start makes a new one, and FollowImpact checks for it in each frame of
        // its loop.
        if (m_centerImpactTransform) m_centerImpactTransform->Destroy();
    });
    UpgradeManager::UpgradeUpgraded.Subscribe(*this, [this](const std::string& name) {
        // Upgrades can arrive before the first level has been initialised, when there is no idle
        // camera record yet.
        if (name != UpgradeNames::ARMY_SIZE || !m_idleCameraData) return;
        // The base comes from the stage and not from where the camera stands, so repeated upgrades
        // do not add up.
        Run(UpdateIdleCamPos(SetCameraEndPos(m_idleCameraData->CameraOffset)));
    });
}

void CameraController::OnLevelInitialised() {
    // GetData throws for an unknown camera, so the director must have started by now. The pointers
    // stay good because a std::map does not move its elements.
    m_battleCameraData = &m_cameraDirector->GetData(CameraDirector::BATTLE_CAMERA);
    m_idleCameraData = &m_cameraDirector->GetData(CameraDirector::IDLE_ON_FRIENDLY);
    for (CameraDirector::CameraData* data : {m_battleCameraData, m_idleCameraData}) {
        // With stage 0 at z = 10 and a camera that started at z = 4, the offset is -6, and a stage
        // at z = 50 later puts the camera at z = 44.
        data->CameraOffset = data->CameraStartPos - LevelManager::Instance()->GetPositionOfStage(0);
    }
    if (GameProgressManager::CurrentStage() != 0) {
        // A level entered at a later stage skips the castle and glides straight to that stage.
        TransitionToPip(false, true);
    } else {
        Run(PanOutFromCastle());
        FocusOnSpawn(CameraDirector::IDLE_ON_FRIENDLY, true);
        // At stage 0 the start position equals the stage's position plus the offset, because the
        // offset was measured from there.
        Run(UpdateIdleCamPos(m_idleCameraData->CameraStartPos));
    }
    m_battleStarted = false;
}

// Aims the cameras and lays the track before the timeline plays, then leaves the start screen to
// the timeline's callback. With no active castle the timeline still plays, so the start screen
// still comes.
engine::Routine CameraController::PanOutFromCastle() {
    m_cameraDirector->StopTimeline(CameraDirector::TRANSITION_FROM_CASTLE);
    co_await engine::EndOfFrame();

    if (const Castle* castle = LevelManager::Instance()->GetActiveCastle()) {
        engine::Object& king = castle->CastleKing()->Owner();
        m_cameraDirector->SetCameraTarget(&king, CameraDirector::CASTLE_KING_CAMERA);
        PositionDollyTrack(king);
    }
    // Shared, because this routine can end before the callback runs, and the callback must still
    // have a flag to write to.
    auto panning = std::make_shared<bool>(true);
    m_cameraDirector->PlayTimeLine(CameraDirector::TRANSITION_FROM_CASTLE, 0, [this, panning] {
        *panning = false;
        GameManager::Instance()->ShowStartScreen(true);
        DisplayCastleName(false);
    });
    // A level built behind the curtain names itself once the curtain lifts, so that its ribbon's spring is seen.
    while (*panning && CurtainDown()) co_await engine::NextFrame();
    // If the pan ended while the curtain was down, the callback has already hidden the name, and
    // showing it now would leave it up.
    if (*panning) DisplayCastleName(true);
}

void CameraController::PositionDollyTrack(const engine::Object& king) {
    Vec3 start = LevelManager::Instance()->GetCastleDollyPos();
    start.y = king.Position().y + CAMERA_Y_KING_OFFSET;
    // The track runs one chunk's length backwards from the start, level with it: for a king at
    // height 10, both ends are at height 13.
    m_castleDolly->m_waypoints = {start, start - engine::FORWARD * LevelManager::s_chunkSize};
    m_cameraDirector->PositionCamera(CameraDirector::CASTLE_CAMERA, start);
}

void CameraController::DisplayCastleName(bool display) {
    if (!m_castleNameDisplay) return;
    m_castleNameDisplay->SetActive(display);
    // The level counts from 0 and its name from 1, so level 0 is shown as castle 1.
    m_castleNameDisplay->GetInChildren<engine::ui::Text>(true)->m_text =
        Vexlin::GetLocalisedText("HomeMenu.Castle", GameProgressManager::CurrentLevel() + int64_t{1});
}

void CameraController::TransitionToPip(bool instantTransition, bool pushStartScreen) {
    // The handle lets OnBattleStart stop a move that is still under way, which would otherwise go
    // on placing the battle camera during the fight.
    m_transitionRoutine = Run(TransitionRoutine(instantTransition, pushStartScreen));
}

engine::Routine CameraController::TransitionRoutine(bool instant, bool push) {
    CameraDirector& director = *m_cameraDirector;
    // The battle camera looks at this point, which the last fight left at the middle of its
    // surviving pawns.
    m_centreBattleTransform->SetPosition(StagePosition());
    director.SetCameraTarget(m_centreBattleTransform.Get(), CameraDirector::BATTLE_CAMERA);

    // The ways begin where the cameras stand now, since a fight shifts the battle camera and the
    // army's size shifts the idle one. Beginning from the nominal positions would show as a jump.
    const Vec3 battleStart = m_battleCameraData->CameraTransform->Local().m_position;
    const Vec3 idleStart = m_idleCameraData->CameraTransform->Local().m_position;
    const Vec3 battleEnd = SetCameraEndPos(m_battleCameraData->CameraOffset);
    const Vec3 idleEnd = SetCameraEndPos(m_idleCameraData->CameraOffset);
    // Capturing by reference works across the waits below, because the routine's frame keeps these
    // locals alive.
    const auto place = [&](float share) {
        director.PositionCamera(CameraDirector::BATTLE_CAMERA, glm::mix(battleStart, battleEnd, share));
        director.PositionCamera(CameraDirector::IDLE_ON_FRIENDLY, glm::mix(idleStart, idleEnd, share));
    };
    // Frames of 0.25 s give time shares of 1/3, 2/3 and 1. Uneven frames can pass 1 in the last
    // step: two of 0.5 s give 2/3 and then 4/3.
    for (float timer = 0; !instant && timer < TRANSITION_TIME;) {
        timer += engine::Time().m_delta;
        place(engine::Evaluate(m_transitionCurve, timer / TRANSITION_TIME));
        co_await engine::NextFrame();
    }
    // Ends the glide exactly on the target, whatever the curve gave last, and makes the whole move
    // when it is instant.
    place(1);
    FocusOnSpawn(CameraDirector::IDLE_ON_FRIENDLY, true);
    FocusOnSpawn(CameraDirector::ARMY_PREVIEW_CAMERA, false);
    // Starts from the plain end position, which the idle camera has just reached, and widens the
    // view for the army from there.
    Run(UpdateIdleCamPos(idleEnd));

    // Copies `push`, because the timeline's callback runs after this routine and its locals are
    // gone.
    const auto showStartScreen = [push] { GameManager::Instance()->ShowStartScreen(push); };
    if (instant) {
        // Jumping to the timeline's end leaves no blend to wait for, so the start screen is shown
        // directly and not through a callback.
        director.PlayTimeLine(CameraDirector::TRANSITION_TO_IDLE, CameraDirector::AT_END);
        showStartScreen();
    } else {
        // The offset is chosen before the timeline plays, so that the preview is framed for this
        // enemy from its first frame. The preview camera must have a follow.
        const bool wide = TeamsManager::Instance()->DoesTeamHaveSpecialUnits(TeamsManager::ENEMY_TEAM_ID);
        director.GetData(CameraDirector::ARMY_PREVIEW_CAMERA).CameraFollow->m_offset =
            wide ? m_armyPreviewWideOffset : m_armyPreviewNormalOffset;
        director.PlayTimeLine(CameraDirector::TRANSITION_TO_IDLE, 0, showStartScreen);
    }
}

// Slides the idle camera to a point beyond `base`, on the line from the army's start point through
// `base`, by one unit for every two in the army number. With no start point the camera stays where
// it is.
engine::Routine CameraController::UpdateIdleCamPos(Vec3 base) {
    const engine::Object* army = StartPoint(true);
    if (!army) co_return;
    // From the base, not from the camera: a new level finds that far beyond the army, at the last level's end.
    const Vec3 away = engine::Normalised(base - army->Position());
    // Whole pairs only: an army number of 7 gives 3, the same as 6. A base 5 units from the army
    // then becomes a target 8 units from it.
    const int pairs = ProjectUpgradeManager::GetArmyNumber() / 2;
    const Vec3 target = base + away * static_cast<float>(pairs);
    const Vec3 start = m_idleCameraData->CameraTransform->Local().m_position;
    for (float timer = 0; timer < IDLE_WIDENING_TIME;) {
        timer += engine::Time().m_delta;
        m_cameraDirector->PositionCamera(CameraDirector::IDLE_ON_FRIENDLY,
                                         glm::mix(start, target, engine::Clamp01(timer / IDLE_WIDENING_TIME)));
        co_await engine::NextFrame();
    }
    m_cameraDirector->PositionCamera(CameraDirector::IDLE_ON_FRIENDLY, target);
}

// Null when the current stage has no chunk. UpdateIdleCamPos then gives up, while FocusOnSpawn
// passes the null on and leaves its camera without a look target.
engine::Object* CameraController::StartPoint(bool friendly) const {
    const ChunkData* chunk = LevelManager::Instance()->GetChunkData(GameProgressManager::CurrentStage());
    if (!chunk) return nullptr;
    return friendly ? chunk->friendlyStartPoint() : chunk->enemyStartPoint();
}

void CameraController::FocusOnSpawn(CameraType type, bool friendlySpawn) {
    m_cameraDirector->SetCameraTarget(StartPoint(friendlySpawn), type);
}

// The inverse of the subtraction in OnLevelInitialised, but for the current stage. A zero offset
// gives the stage's own position.
Vec3 CameraController::SetCameraEndPos(Vec3 offset) const {
    return LevelManager::Instance()->GetPositionOfStage(GameProgressManager::CurrentStage()) + offset;
}

void CameraController::ResetCameras() {
    // Before the first level there are no records, and so no positions to return to.
    if (!m_battleCameraData || !m_idleCameraData) return;
    m_cameraDirector->StopTimeline(CameraDirector::TRANSITION_TO_IDLE);
    m_cameraDirector->StopTimeline(CameraDirector::TRANSITION_TO_BATTLE);
    // Back to where the cameras stood when the director started, whatever the current stage. Their
    // look targets stay as they are.
    m_cameraDirector->PositionCamera(CameraDirector::IDLE_ON_FRIENDLY, m_idleCameraData->CameraStartPos);
    m_cameraDirector->PositionCamera(CameraDirector::BATTLE_CAMERA, m_battleCameraData->CameraStartPos);
}
