/*
 * Plays and stops timelines by their index and keeps a record of each virtual camera as it stood
 * at the start. The records are filled in OnStart, so nothing can ask for one earlier. A
 * timeline's callback runs on a timer of its own, apart from the player.
 */
#include "battle/camera/camera_director.h"

#include "battle/gameplay_events.h"

namespace {

constexpr float SECONDS_BEFORE_END = 0.01f;

} // namespace

void CameraDirector::OnCreate() {
    GameplayEvents::LevelComplete.Subscribe(*this, &CameraDirector::StopAllTimelines);
}

void CameraDirector::OnStart() {
    for (size_t index = 0; index < m_virtualCameras.size(); ++index) {
        engine::VirtualCamera& camera = *m_virtualCameras[index];
        // A camera's place in the list is its type, so the list must keep the order of the enum.
        m_cameraDatas[static_cast<CameraType>(index)] = {.CameraStartPos = camera.Owner().Local().m_position,
                                                         .CameraTransform = camera.Owner(),
                                                         .CameraFollow = camera.m_follow ? &*camera.m_follow : nullptr};
    }
}

engine::TimelinePlayer* CameraDirector::Player(Timeline timeline) const {
    // A timeline beyond the list gives null: playing it then returns a duration of 0, and stopping
    // it does nothing.
    return timeline < m_timelinePlayers.size() ? m_timelinePlayers[timeline].Get() : nullptr;
}

float CameraDirector::PlayTimeLine(Timeline timeline, float startTime, engine::Action callback) {
    float duration = 0;
    if (engine::TimelinePlayer* player = Player(timeline)) {
        duration = player->m_duration;
        // A timeline of 2 s asked for its end starts at 1.99 s.
        player->m_initialTime = startTime == AT_END ? duration - SECONDS_BEFORE_END : startTime;
        player->Play();
    }
    if (callback) Run(CallAfter(duration - startTime, std::move(callback)));
    return duration;
}

engine::Routine CameraDirector::CallAfter(float seconds, engine::Action callback) {
    co_await engine::Seconds(seconds);
    callback();
}

void CameraDirector::StopTimeline(Timeline timeline) {
    if (engine::TimelinePlayer* player = Player(timeline)) player->Stop();
}

void CameraDirector::StopAllTimelines() {
    for (size_t index = 0; index < m_timelinePlayers.size(); ++index) {
        // The castle's timeline plays the end of the level, so completing the level must not cut
        // it off.
        if (index != CASTLE_END) StopTimeline(static_cast<Timeline>(index));
    }
}

void CameraDirector::AddCastleEndDirector(engine::TimelinePlayer& player) {
    // Appending puts the player at CASTLE_END only if the four timelines before it are already in
    // the list.
    if (m_timelinePlayers.size() <= CASTLE_END) {
        m_timelinePlayers.emplace_back(player);
    } else {
        m_timelinePlayers[CASTLE_END] = player;
    }
}
