#pragma once

#include <functional>
#include <string>

#include "engine/animation/curve.h"

namespace engine {

class Object;

/// One animated property of one object.
struct Channel {
    enum class Property { POSITION, ROTATION, SCALE, NUMBER };
    using Setter = void (*)(Object& target, float value);

    /// Below the animator's object; empty for that object itself.
    std::string m_path;
    Property m_property;
    /// Writes a NUMBER. Clips that share a setter share the channel, and so fade into each other.
    Setter m_setter = nullptr;

    bool operator==(const Channel&) const = default;
};

/// Keyframed motion, written as a chain:
///
///     Clip(0.3f).Scale("Panel", {{0, 0.6f}, {0.3f, 1, Ease::OVERSHOOT}}).Drive("", SetAlpha, {{0, 0}, {0.2f, 1}})
class Clip {
public:
    struct Track {
        Channel m_channel;
        Curve<Vec3> m_curve;
    };
    struct Event {
        float m_time;
        std::function<void(Object&)> m_call;
    };

    explicit Clip(float seconds = 0) : m_seconds(seconds) {}

    Clip& Loop();
    /// Local position.
    Clip& Move(std::string path, Curve<Vec3> curve);
    /// Local rotation, as the angles that `Euler` takes; a key may lie whole turns from the last.
    Clip& Turn(std::string path, Curve<Vec3> curve);
    /// Local scale, the same on every axis.
    Clip& Scale(std::string path, const Curve<float>& curve);
    /// Local scale, axis by axis.
    Clip& Stretch(std::string path, Curve<Vec3> curve);
    /// Anything else, such as an alpha.
    Clip& Drive(std::string path, Channel::Setter setter, const Curve<float>& curve);
    /// Calls back with the animator's object whenever playback reaches `time`.
    Clip& Call(float time, std::function<void(Object&)> call);

    float Seconds() const { return m_seconds; }
    bool Loops() const { return m_loops; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<Event>& Events() const { return m_events; }

private:
    Clip& Add(Channel channel, Curve<Vec3> curve);

    float m_seconds;
    bool m_loops = false;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
};

} // namespace engine
