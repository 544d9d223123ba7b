/*
 * Collects the tracks and events of a clip. The track methods differ in the property they name and
 * in how they come by a Vec3 curve; they all end in Add, which checks the keys and returns the
 * clip for chaining.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Lets single numbers share the Vec3 track type: a key of 0.5 becomes (0.5, 0.5, 0.5), of which a
// NUMBER channel's setter later gets only x.
Curve<Vec3> OnEveryAxis(const Curve<float>& curve) {
    Curve<Vec3> spread;
    for (const auto& [time, value, ease] : curve) spread.push_back({time, Vec3(value), ease});
    return spread;
}

} // namespace

Clip& Clip::Loop() {
    m_loops = true;
    return *this;
}

Clip& Clip::Move(std::string path, Curve<Vec3> curve) {
    return Add({std::move(path), Channel::Property::POSITION}, std::move(curve));
}

Clip& Clip::Turn(std::string path, Curve<Vec3> curve) {
    return Add({std::move(path), Channel::Property::ROTATION}, std::move(curve));
}

Clip& Clip::Scale(std::string path, const Curve<float>& curve) {
    return Stretch(std::move(path), OnEveryAxis(curve));
}

Clip& Clip::Stretch(std::string path, Curve<Vec3> curve) {
    return Add({std::move(path), Channel::Property::SCALE}, std::move(curve));
}

Clip& Clip::Drive(std::string path, Channel::Setter setter, const Curve<float>& curve) {
    return Add({std::move(path), Channel::Property::NUMBER, setter}, OnEveryAxis(curve));
}

Clip& Clip::Call(float time, std::function<void(Object&)> call) {
    m_events.push_back({time, std::move(call)});
    return *this;
}

Clip& Clip::Add(Channel channel, Curve<Vec3> curve) {
    // Evaluate reads the first and last key unchecked and searches forward in time. Two keys at
    // the same time pass, and the value jumps there.
    if (curve.empty() || !std::ranges::is_sorted(curve, {}, &Key<Vec3>::m_time)) {
        throw std::logic_error("The track of \"" + channel.m_path + "\" needs keys in time order");
    }
    m_tracks.push_back({std::move(channel), std::move(curve)});
    return *this;
}

} // namespace engine
