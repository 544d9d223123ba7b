#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class ActiveRagdoll;
class BulletWorld;
class RigidBody;
class Triggers;

/// Which collision layers meet. At first they all do.
class LayerMatrix {
public:
    static constexpr int COUNT = 32;

    LayerMatrix() { m_masks.fill(~0u); }

    /// Makes `layer` meet exactly `others`, both ways.
    void MeetOnly(int layer, std::initializer_list<int> others);
    void SetMeet(int a, int b, bool meet);
    bool Meet(int a, int b) const { return m_masks[a] >> b & 1; }
    /// One bit for each layer that it meets.
    uint32_t Mask(int layer) const { return m_masks[layer]; }

private:
    std::array<uint32_t, COUNT> m_masks;
};

/// The world's rigid bodies, ragdolls and triggers, stepped every `Time().m_physicsStep` of scaled time.
/// The same calls always give the same motion.
class Physics : public System {
public:
    static constexpr float GRAVITY = 9.81f;

    Physics();
    ~Physics() override;

    static Physics& Get() { return World::Get().Use<Physics>(); }

    LayerMatrix m_layers;

private:
    friend class ActiveRagdoll;
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    void OnPhysicsStep(float seconds) override;
    void OnPhysicsDone(float ahead) override;

    std::unique_ptr<BulletWorld> m_bullet;
    std::unique_ptr<Triggers> m_triggers;
    // Each lists itself for as long as it is running.
    std::vector<RigidBody*> m_bodies;
    std::vector<ActiveRagdoll*> m_ragdolls;
    int m_lastGroup = 0;
};

} // namespace engine
