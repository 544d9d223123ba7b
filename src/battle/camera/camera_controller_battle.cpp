// The camera in a fight, and its zooms.
#include <algorithm>
#include <cmath>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/camera/camera_controller.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "game/game_manager.h"
#include "game/upgrades/project_upgrade_manager.h"

using engine::Vec3;

namespace {

/// An agent nearer than this to either side of the viewport does not count as in view.
constexpr float CAMERA_BOARDER_X = 0.125f;
// The battle camera's range, in metres from its nominal position.
constexpr float CAMERA_MAX_DIST = 15;
constexpr float CAMERA_MIN_DIST = 0.5f;
constexpr float CAMERA_LERP_SPEED = 4;
constexpr float SLOW_MOTION = 0.4f;
/// The share of the way from a first blow to the middle of the fight at which the zoom aims.
constexpr float IMPACT_TO_CROWD = 0.3f;

} // namespace

void CameraController::OnBattleStart() {
    // The armies can fight with no level around them, and then there is no stage to frame.
    if (!m_battleCameraData) return;
    if (!m_centerImpactTransform) m_centerImpactTransform = engine::CreateObject("CenterImpactFollow");
    m_centreBattleTransform->SetPosition(StagePosition());
    m_transitionRoutine.Stop();
    StopAllInProgressTimelines();
    m_cameraDirector->PlayTimeLine(CameraDirector::TRANSITION_TO_BATTLE);
    SetBattleCamDistance();
    m_battleStarted = true;
}

void CameraController::SetBattleCamDistance() {
    float agents = 0;
    for (int team = 0; team < TeamsManager::NUM_TEAMS; ++team) {
        agents += FlockManager::Instance()->GetPawnsInTeam(team).size();
    }
    const Vec3 offset = m_battleCameraData->CameraOffset;
    const Vec3 extra = engine::Normalised(offset) * std::min(agents, CAMERA_MAX_DIST);
    m_cameraDirector->PositionCamera(CameraDirector::BATTLE_CAMERA, SetCameraEndPos(offset) + extra);
    m_zoomFollow->m_offset = m_originalZoomOffset + engine::FORWARD * agents;
}

void CameraController::OnFrame() {
    if (!m_battleStarted) return;
    SetFollowPoint();
    if (m_dynamicCameraEnabled) SetDynamicDistance();
}

void CameraController::SetFollowPoint() {
    const auto& pawns = TeamsManager::Instance()->GetAllAlivePawns();
    if (pawns.empty()) return;
    Vec3 sum(0);
    for (const auto& pawn : pawns) sum += pawn->Owner().Position();
    m_centreBattleTransform->SetPosition(sum / static_cast<float>(pawns.size()));
}

void CameraController::SetDynamicDistance() {
    const bool allInView = std::ranges::all_of(TeamsManager::Instance()->GetAllAlivePawns(), [this](const auto& pawn) {
        const Vec3 at = m_camera->WorldToViewport(pawn->Owner().Position());
        return at.x > CAMERA_BOARDER_X && at.x < 1 - CAMERA_BOARDER_X && at.y > 0 && at.y < 1;
    });
    engine::Object& camera = *m_battleCameraData->CameraTransform;
    const float distance = glm::distance(SetCameraEndPos(m_battleCameraData->CameraOffset), camera.Position());
    if (allInView ? distance <= CAMERA_MIN_DIST : distance >= CAMERA_MAX_DIST) return;

    const float share = engine::Evaluate(m_dynamicCamCurve, engine::Time().m_delta * CAMERA_LERP_SPEED);
    const Vec3 step = engine::Normalised(m_battleCameraData->CameraOffset) * (allInView ? -share : share);
    camera.SetPosition(camera.Position() + step);
    m_zoomFollow->m_offset -= step;
}

void CameraController::ZoomBattleCamOnTarget(engine::Object* target, float /*newFOV*/, engine::Action callback) {
    GameplayEvents::SendZoomSlowDownActivatedEvent();
    m_cameraDirector->SetCameraTarget(m_centreBattleTransform.Get(), CameraDirector::BATTLE_CAMERA);
    if (callback) m_zoomCallbacks.push_back(std::move(callback));
    m_zoomRoutine.Stop();
    m_zoomRoutine = Run(ZoomBattleCamRoutine(target));
}

engine::Routine CameraController::ZoomBattleCamRoutine(engine::Ref<engine::Object> target) {
    SetZoomLookTarget(target.Get());
    // From the side of the middle of the ground: from the other, the verge's props stand in front of a blow struck
    // near its edge.
    if (target) {
        const float side = target->Position().x > StagePosition().x ? -1.0f : 1.0f;
        m_zoomFollow->m_offset.x = side * std::abs(m_zoomFollow->m_offset.x);
    }
    const float slow = SLOW_MOTION / GameManager::FORCE_MULTIPLIER;
    engine::Time().m_scale = slow;
    const float half = m_cameraDirector->PlayTimeLine(CameraDirector::ZOOM_TIMELINE) / 2;
    co_await engine::Seconds(half);

    for (float timer = 0; timer < half;) {
        timer += engine::Time().m_delta;
        engine::Time().m_scale = glm::mix(slow, 1.0f, std::min(timer / half, 1.0f));
        co_await engine::NextFrame();
    }
    engine::Time().m_scale = 1;
    SetZoomLookTarget(nullptr);
    GameplayEvents::SendZoomSlowDownFinishedEvent();
    for (const engine::Action& callback : std::exchange(m_zoomCallbacks, {})) callback();
}

void CameraController::PositionCenterHit(engine::Object& transform1, engine::Object& transform2) {
    Run(FollowImpact(transform1, transform2));
}

engine::Routine CameraController::FollowImpact(engine::Ref<engine::Object> first, engine::Ref<engine::Object> second) {
    const float duration = m_cameraDirector->PlayTimeLine(CameraDirector::ZOOM_TIMELINE);
    for (float elapsed = 0; elapsed < duration && m_centerImpactTransform && first && second;
         elapsed += engine::Time().m_delta) {
        // A little towards the middle of the fight, so that a first blow on a flank does not leave the crowd
        // in a corner of the picture.
        const Vec3 blow = (first->Position() + second->Position()) / 2.0f;
        m_centerImpactTransform->SetPosition(glm::mix(blow, m_centreBattleTransform->Position(), IMPACT_TO_CROWD));
        co_await engine::NextFrame();
    }
}

void CameraController::ZoomUpgrade(engine::Object& target) {
    GameplayEvents::SendUpgradeZoomInStart();
    ProjectUpgradeManager::Instance()->PlayWeaponUpgradedUI();
    m_cameraDirector->SetCameraTarget(&target, CameraDirector::ZOOM_UPGRADE);
    const float duration = m_cameraDirector->PlayTimeLine(CameraDirector::ZOOM_UPGRADE_TIMELINE, 0,
                                                          GameplayEvents::SendUpgradeZoomInFinished);
    GameManager::Instance()->PlayDelayedHaptics(duration / 3, VXHaptics::HapticType::MEDIUM);
}
