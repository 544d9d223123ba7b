#pragma once

#include <map>
#include <vector>

#include "engine/camera/timeline.h"
#include "engine/scene/event.h"

/// Holds the game's virtual cameras and the timelines that blend between them.
class CameraDirector : public engine::Component {
public:
    enum CameraType {
        CASTLE_CAMERA,
        CASTLE_KING_CAMERA,
        IDLE_ON_FRIENDLY,
        UPGRADE_ZOOM,
        BATTLE_CAMERA,
        BATTLE_ZOOM_CAMERA,
        ARMY_PREVIEW_CAMERA,
        ZOOM_UPGRADE
    };
    enum Timeline {
        TRANSITION_FROM_CASTLE,
        TRANSITION_TO_IDLE,
        TRANSITION_TO_BATTLE,
        ZOOM_TIMELINE,
        /// Each level's castle brings its own.
        CASTLE_END,
        ZOOM_UPGRADE_TIMELINE
    };

    struct CameraData {
        /// The camera's local position when the director started.
        engine::Vec3 CameraStartPos{0};
        /// From a stage's position.
        engine::Vec3 CameraOffset{0};
        engine::Ref<engine::Object> CameraTransform;
        /// Part of the camera; null when it has none.
        engine::CameraFollow* CameraFollow = nullptr;
    };

    /// As a start time: just before the timeline's end.
    static constexpr float AT_END = -1;

    /// By `Timeline`.
    std::vector<engine::Ref<engine::TimelinePlayer>> m_timelinePlayers;
    /// By `CameraType`.
    std::vector<engine::Ref<engine::VirtualCamera>> m_virtualCameras;

    CameraData& GetData(CameraType type) { return m_cameraDatas.at(type); }
    engine::VirtualCamera& GetCamera(CameraType type) const { return *m_virtualCameras.at(type); }
    void SetCameraTarget(engine::Object* target, CameraType type) { GetCamera(type).m_lookAt = target; }
    void PositionCamera(CameraType type, engine::Vec3 position) { GetCamera(type).Owner().SetLocalPosition(position); }

    /// Gives the timeline's duration in seconds. `callback` runs when its time is up, even if it was stopped.
    float PlayTimeLine(Timeline timeline, float startTime = 0, engine::Action callback = {});
    void StopTimeline(Timeline timeline);
    /// All but the castle's.
    void StopAllTimelines();
    void AddCastleEndDirector(engine::TimelinePlayer& player);

private:
    void OnCreate() override;
    void OnStart() override;
    engine::TimelinePlayer* Player(Timeline timeline) const;
    engine::Routine CallAfter(float seconds, engine::Action callback);

    std::map<CameraType, CameraData> m_cameraDatas;
};
