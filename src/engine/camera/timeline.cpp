/*
 * Play builds a fresh list of behaviours sorted by start time. Each animate step then moves the
 * clock, shows the shots that have come due and runs the clips that the step touched. A step
 * reaches from the previous time to the new one, which lets a clip shorter than a frame still run
 * once.
 */
#include "engine/camera/timeline.h"

#include <algorithm>

#include "engine/camera/camera_rig.h"

namespace engine {
namespace {

struct DollyBehaviour : ClipBehaviour {
    explicit DollyBehaviour(Curve<float> positions) : m_positions(std::move(positions)) {}

    void OnFrame(float seconds, Component* bound) override {
        if (auto* camera = dynamic_cast<VirtualCamera*>(bound))
            camera->m_dollyPosition = Evaluate(m_positions, seconds);
    }

    Curve<float> m_positions;
};

} // namespace

DollyClip::DollyClip(float start, Curve<float> positions)
    : TimelineClip(start, positions.back().m_time), m_positions(std::move(positions)) {}

std::unique_ptr<ClipBehaviour> DollyClip::CreateBehaviour() const {
    return std::make_unique<DollyBehaviour>(m_positions);
}

void TimelinePlayer::Play() {
    m_time = m_initialTime;
    m_nextShot = 0;
    m_playing = m_justStarted = true;
    m_clips = std::make_shared<std::vector<PlayingClip>>();
    for (const TimelineTrack& track : m_tracks) {
        for (const auto& clip : track.m_clips) m_clips->push_back({clip, track.m_bound, clip->CreateBehaviour()});
    }
    std::ranges::stable_sort(*m_clips, std::less(), [](const PlayingClip& playing) { return playing.m_clip->m_start; });
}

void TimelinePlayer::OnAnimate() {
    if (!m_playing) return;
    const float before = m_time;
    // The first step stays at the initial time, so the opening moment gets a frame of its own.
    if (!std::exchange(m_justStarted, false)) m_time = std::min(m_time + Time().m_delta, m_duration);
    ShowDueShots();

    const auto clips = m_clips;
    for (PlayingClip& playing : *clips) {
        const TimelineClip& clip = *playing.m_clip;
        // With a clip from 1 to 1.5 s and a step from 0.9 to 1.6 s, it runs once at 0.5 s, its
        // end; the next step begins past it.
        if (m_time < clip.m_start || before >= clip.m_start + clip.m_seconds) continue;
        if (!std::exchange(playing.m_started, true)) playing.m_behaviour->OnPlay();
        playing.m_behaviour->OnFrame(std::min(m_time - clip.m_start, clip.m_seconds), playing.m_bound.Get());
        // Going on after a stop or a restart would let the last line overwrite the new m_playing.
        if (!m_playing || clips != m_clips) return;
    }
    m_playing = m_time < m_duration;
}

void TimelinePlayer::ShowDueShots() {
    for (; m_nextShot < m_shots.size() && m_shots[m_nextShot].m_start <= m_time; ++m_nextShot) {
        const TimelineShot& shot = m_shots[m_nextShot];
        if (!shot.m_camera) continue;
        // A shot due at 2 s with a 1 s blend, reached at 2.3 s, blends for the 0.7 s that are
        // left.
        World::Get().Use<CameraRig>().Show(*shot.m_camera, std::max(shot.m_start + shot.m_blendSeconds - m_time, 0.0f));
    }
}

} // namespace engine
