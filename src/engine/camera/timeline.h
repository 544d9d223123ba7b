#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

/// What a clip does while it plays. Each play of a timeline has behaviours of its own.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnPlay() {}
    /// `seconds` into the clip; `bound` is its track's component, if any.
    virtual void OnFrame(float seconds, Component* bound) = 0;
};

/// A span of a timeline, in seconds.
class TimelineClip {
public:
    TimelineClip(float start, float seconds) : m_start(start), m_seconds(seconds) {}
    virtual ~TimelineClip() = default;

    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;

    float m_start;
    float m_seconds;
};

struct TimelineTrack {
    Ref<Component> m_bound;
    std::vector<std::shared_ptr<const TimelineClip>> m_clips;
};

/// The moment at which a virtual camera takes over. The last one stays live after the timeline.
struct TimelineShot {
    float m_start;
    Ref<VirtualCamera> m_camera;
    float m_blendSeconds = 0;
};

/// Drives the dolly position of the virtual camera that its track is bound to.
class DollyClip : public TimelineClip {
public:
    /// The curve's times count from `start`, and the clip ends with it.
    DollyClip(float start, Curve<float> positions);

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override;

private:
    Curve<float> m_positions;
};

/// Plays camera shots and tracks of clips on scaled time. A long frame skips no clip; those that end before the
/// initial time never play.
class TimelinePlayer : public Component {
public:
    /// From the initial time.
    void Play();
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }

    /// Seconds.
    float m_duration = 0;
    float m_initialTime = 0;
    /// In time order.
    std::vector<TimelineShot> m_shots;
    std::vector<TimelineTrack> m_tracks;

private:
    struct PlayingClip {
        std::shared_ptr<const TimelineClip> m_clip;
        Ref<Component> m_bound;
        std::unique_ptr<ClipBehaviour> m_behaviour;
        bool m_started = false;
    };

    void OnAnimate() override;
    void ShowDueShots();

    /// Shared, because a clip may restart its own timeline.
    std::shared_ptr<std::vector<PlayingClip>> m_clips;
    float m_time = 0;
    size_t m_nextShot = 0;
    bool m_playing = false;
    bool m_justStarted = false;
};

} // namespace engine
