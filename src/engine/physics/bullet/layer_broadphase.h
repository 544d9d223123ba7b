#pragma once

#include <BulletCollision/BroadphaseCollision/btSimpleBroadphase.h>

#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

/// Finds the pairs of `BulletBody`s that may touch. Most bodies are limbs, which meet only the few static ones,
/// so it sorts the rest along z and sweeps. Bullet's tree would test them all, in an order set by their addresses.
class LayerBroadphase : public btSimpleBroadphase {
public:
    static constexpr int MAX_BODIES = 16384;

    explicit LayerBroadphase(const LayerMatrix& layers) : btSimpleBroadphase(MAX_BODIES), m_layers(layers) {}

    bool IsFull() const { return m_numHandles == m_maxHandles; }
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    struct Entry {
        Bounds m_bounds;
        int m_handle;
        int m_layer;
        int m_group;
    };

    bool MayTouch(const Entry& a, const Entry& b) const;
    void PairUp(const Entry& a, const Entry& b);

    const LayerMatrix& m_layers;
    /// By handle.
    std::vector<Entry> m_entries;
    std::vector<Entry> m_statics;
    std::vector<Entry> m_moving;
    std::vector<Entry> m_swept;
};

} // namespace engine
