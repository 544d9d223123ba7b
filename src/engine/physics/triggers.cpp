/*
 * Finds what each trigger touches after a step and tells the colliders what has changed. Update()
 * takes one snapshot of the colliders, sweeps each trigger through it along its last move, and
 * compares the result with the list from the step before. Events wait until all triggers are done.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

#include "engine/physics/bullet/bullet_shape.h"
#include "engine/physics/bullet/bullet_world.h"

namespace engine {
namespace {

/// A moving trigger is tried at points this far apart.
constexpr float SWEEP_SPACING = 0.2f;
/// A longer move in one step is a jump to a new place, and passes through nothing.
constexpr float MAX_SWEEP = 4;

bool Contains(const std::vector<Ref<Collider>>& list, const Collider* collider) {
    return std::find(list.begin(), list.end(), collider) != list.end();
}

} // namespace

void Triggers::Add(Collider& collider) {
    m_colliders.push_back(&collider);
    if (collider.IsTrigger()) m_triggers.push_back({&collider});
}

// A trigger's list of touches goes with it: disabling it raises no left events, and once enabled
// again it enters everything anew.
void Triggers::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
    std::erase_if(m_triggers, [&](const Trigger& trigger) { return trigger.m_collider == &collider; });
}

void Triggers::Update() {
    if (m_triggers.empty()) return;
    GatherCandidates();
    std::vector<Change> changes;
    for (Trigger& trigger : m_triggers) {
        const auto before = std::exchange(trigger.m_touching, Sweep(trigger));
        for (const auto& other : before) {
            // If it touched a wall and a door before, and now the door and a floor, the wall is
            // reported as left here and the floor as entered below.
            if (!Contains(trigger.m_touching, other.Get())) changes.push_back({trigger.m_collider, other, false});
        }
        for (const auto& other : trigger.m_touching) {
            if (!Contains(before, other.Get())) changes.push_back({trigger.m_collider, other, true});
        }
    }
    // Only now, as a listener may add and remove colliders.
    for (const Change& change : changes) Raise(change);
}

void Triggers::GatherCandidates() {
    uint32_t wanted = 0;
    for (const Trigger& trigger : m_triggers) wanted |= m_layers.Mask(trigger.m_collider->Owner().Layer());
    m_candidates.clear();
    for (Collider* collider : m_colliders) {
        const int layer = collider->Owner().Layer();
        // If the triggers' layers meet only layers 1 and 4, wanted is 18 and a collider on layer 2
        // drops out. Sweep() still checks each trigger's own layer.
        if (!(wanted >> layer & 1)) continue;
        const Transform pose = collider->Pose();
        m_candidates.push_back({collider->Built().BoundsAt(pose), layer, collider, pose});
    }
}

std::vector<Ref<Collider>> Triggers::Sweep(Trigger& trigger) {
    Collider& collider = *trigger.m_collider;
    const BulletShape& shape = collider.Built();
    const int layer = collider.Owner().Layer();
    const Transform end = collider.Pose();
    const Vec3 start = std::exchange(trigger.m_lastPosition, end.m_position).value_or(end.m_position);
    const float length = glm::distance(start, end.m_position);
    // A move of 0.5 gives 3 samples, at 1/3, 2/3 and the whole of the way; the start was tried
    // last step. A move of 4 or more tries just the end, as does a trigger's first sweep.
    const int samples = length < MAX_SWEEP ? 1 + static_cast<int>(length / SWEEP_SPACING) : 1;

    std::vector<Ref<Collider>> touching;
    for (int left = samples - 1; left >= 0; --left) {
        const Transform pose{glm::mix(end.m_position, start, static_cast<float>(left) / samples), end.m_rotation};
        const Bounds bounds = shape.BoundsAt(pose);
        for (const Candidate& other : m_candidates) {
            if (!bounds.Overlaps(other.m_bounds) || !m_layers.Meet(layer, other.m_layer)) continue;
            if (&other.m_collider->Owner() == &collider.Owner() || Contains(touching, other.m_collider)) continue;
            if (m_world.Penetrate(shape, pose, other.m_collider->Built(), other.m_pose)) {
                touching.emplace_back(other.m_collider);
            }
        }
    }
    return touching;
}

void Triggers::Raise(const Change& change) {
    const auto event = change.m_entered ? &Collider::m_triggerEntered : &Collider::m_triggerLeft;
    const auto& [trigger, other, entered] = change;
    // An earlier listener may have destroyed either collider or disabled the trigger. The other
    // may be disabled, so that a trigger still hears when what it touched is switched off.
    if (!trigger || !other || !trigger->IsRunning()) return;
    ((*trigger).*event).Raise(*other);
    // Another trigger finds the same touch for itself.
    if (trigger && other && !other->IsTrigger()) ((*other).*event).Raise(*trigger);
}

} // namespace engine
