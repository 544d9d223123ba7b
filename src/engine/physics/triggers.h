#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

/// Works out what each trigger touches. It looks at colliders and not at bodies, so it also notices ragdoll parts
/// that are not being simulated.
class Triggers {
public:
    Triggers(BulletWorld& world, const LayerMatrix& layers) : m_world(world), m_layers(layers) {}

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After a step: raises the colliders' events.
    void Update();

private:
    struct Trigger {
        Collider* m_collider;
        std::optional<Vec3> m_lastPosition;
        std::vector<Ref<Collider>> m_touching;
    };
    struct Candidate {
        Bounds m_bounds;
        int m_layer;
        Collider* m_collider;
        Transform m_pose;
    };
    struct Change {
        Ref<Collider> m_trigger;
        Ref<Collider> m_other;
        bool m_entered;
    };

    void GatherCandidates();
    /// In the order met, on the way from where it was a step ago.
    std::vector<Ref<Collider>> Sweep(Trigger& trigger);
    static void Raise(const Change& change);

    BulletWorld& m_world;
    const LayerMatrix& m_layers;
    std::vector<Collider*> m_colliders;
    std::vector<Trigger> m_triggers;
    std::vector<Candidate> m_candidates;
};

} // namespace engine
