#pragma once

#include <vector>

#include "battle/camera/camera_director.h"
#include "core/behaviour/scene_singleton.h"
#include "engine/render/camera.h"

/// Frames the whole game, by placing and aiming the director's cameras and playing its timelines: the pan-out from
/// the castle, the move to each stage, the view that follows a fight, and the zooms.
class CameraController : public VXCore::SceneSingleton<CameraController> {
public:
    using CameraType = CameraDirector::CameraType;

    /// The share of a stage transition's way at each share of its time.
    engine::Curve<float> m_transitionCurve;
    /// The share of a step that the battle camera takes in a frame, by four times the frame's length.
    engine::Curve<float> m_dynamicCamCurve;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<CameraDirector> m_cameraDirector;
    /// It needs a follow offset.
    engine::Ref<engine::VirtualCamera> m_zoomCamera;
    engine::Ref<engine::Object> m_centreBattleTransform;
    engine::Ref<engine::DollyPath> m_castleDolly;
    /// With a text among its children.
    engine::Ref<engine::Object> m_castleNameDisplay;
    engine::Vec3 m_armyPreviewNormalOffset{0};
    /// For an enemy with archers or cavalry.
    engine::Vec3 m_armyPreviewWideOffset{0};

    engine::Camera* Camera() const { return m_camera.Get(); }
    /// The impact point, which exists from the start of a battle until its round is over.
    engine::Object* CenterImpactTransform() const { return m_centerImpactTransform.Get(); }
    /// From the start of a battle until its final blow.
    bool IsFollowingBattle() const { return m_battleStarted; }

    // Levels and stages

    void TransitionToPip(bool instantTransition, bool pushStartScreen);
    /// Aims a camera at one of the current stage's start points.
    void FocusOnSpawn(CameraType type, bool friendlySpawn);
    engine::Vec3 SetCameraEndPos(engine::Vec3 offset) const;
    void DisplayCastleName(bool display);
    void ResetCameras();
    void StopAllInProgressTimelines() { m_cameraDirector->StopAllTimelines(); }
    void AddCastleTimelineToDirector(engine::TimelinePlayer& player) { m_cameraDirector->AddCastleEndDirector(player); }

    // Zooms

    /// Zooms in slow motion. When another zoom interrupts this one, `callback` waits for the end of that.
    void ZoomBattleCamOnTarget(engine::Object* target, float newFOV, engine::Action callback = {});
    /// Keeps the impact point between the two while the zoom plays.
    void PositionCenterHit(engine::Object& transform1, engine::Object& transform2);
    void ZoomUpgrade(engine::Object& target);
    void SetZoomLookTarget(engine::Object* target) { m_zoomCamera->m_lookAt = target; }

private:
    void Init() override;
    void OnFrame() override;

    void OnLevelInitialised();
    engine::Routine PanOutFromCastle();
    void PositionDollyTrack(const engine::Object& king);
    engine::Routine TransitionRoutine(bool instant, bool push);
    engine::Routine UpdateIdleCamPos(engine::Vec3 base);
    engine::Vec3 StagePosition() const { return SetCameraEndPos(engine::Vec3(0)); }
    engine::Object* StartPoint(bool friendly) const;

    void OnBattleStart();
    void SetBattleCamDistance();
    void SetFollowPoint();
    void SetDynamicDistance();
    engine::Routine ZoomBattleCamRoutine(engine::Ref<engine::Object> target);
    engine::Routine FollowImpact(engine::Ref<engine::Object> first, engine::Ref<engine::Object> second);

    engine::Ref<engine::Object> m_centerImpactTransform;
    // The director's records, known once a level has been initialised.
    CameraDirector::CameraData* m_battleCameraData = nullptr;
    CameraDirector::CameraData* m_idleCameraData = nullptr;
    engine::RoutineHandle m_transitionRoutine;
    engine::RoutineHandle m_zoomRoutine;
    std::vector<engine::Action> m_zoomCallbacks;
    engine::CameraFollow* m_zoomFollow = nullptr;
    engine::Vec3 m_originalZoomOffset{0};
    bool m_battleStarted = false;
    bool m_dynamicCameraEnabled = true;
};
