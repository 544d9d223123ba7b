/*
 * Finds the pairs of bodies whose bounds overlap and whose layers and groups may meet, and updates
 * Bullet's pair cache to match. Each call copies what it needs of the bodies into entries, then
 * drops the cached pairs that no longer qualify. Last it adds pairs: statics against moving bodies
 * directly, and moving bodies against each other by a sweep along z.
 */
#include "engine/physics/bullet/layer_broadphase.h"

#include <algorithm>

#include "engine/physics/bullet/bullet_body.h"

namespace engine {

bool LayerBroadphase::MayTouch(const Entry& a, const Entry& b) const {
    // The layers first: in a crowd most neighbours along the sweep are of layers that never meet.
    return m_layers.Meet(a.m_layer, b.m_layer) && (a.m_group == 0 || a.m_group != b.m_group) &&
           a.m_bounds.Overlaps(b.m_bounds);
}

void LayerBroadphase::PairUp(const Entry& a, const Entry& b) {
    // The cache hands back a pair that it already holds, so offering known pairs again adds no
    // duplicate.
    if (MayTouch(a, b)) m_pairCache->addOverlappingPair(&m_pHandles[a.m_handle], &m_pHandles[b.m_handle]);
}

void LayerBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    m_entries.resize(m_LastHandleIndex + 1);
    m_statics.clear();
    m_moving.clear();
    m_swept.clear();
    Bounds allMoving{Vec3(BT_LARGE_FLOAT), Vec3(-BT_LARGE_FLOAT)};
    for (int handle = 0; handle <= m_LastHandleIndex; ++handle) {
        const btBroadphaseProxy& proxy = m_pHandles[handle];
        if (!proxy.m_clientObject) continue;
        // The pointer was stored as a `btCollisionObject`, so the cast has to go through that
        // type; every object in this broadphase must be a `BulletBody`.
        const auto& body = *static_cast<BulletBody*>(static_cast<btCollisionObject*>(proxy.m_clientObject));
        const Bounds bounds{FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
        const Entry& entry = m_entries[handle] = {bounds, handle, body.Layer(), body.m_group};
        (body.isStaticObject() ? m_statics : m_moving).push_back(entry);
        if (body.isStaticObject()) continue;
        allMoving = {glm::min(allMoving.m_min, bounds.m_min), glm::max(allMoving.m_max, bounds.m_max)};
        // A body left out here is still in `m_moving`, and so still meets statics.
        if (!body.m_meetsOnlyStatics) m_swept.push_back(entry);
    }

    // Backwards, as a removal moves the last pair into the gap.
    const btBroadphasePairArray& pairs = m_pairCache->getOverlappingPairArray();
    const auto entryOf = [&](btBroadphaseProxy* proxy) {
        return m_entries[getSimpleProxyFromProxy(proxy) - m_pHandles];
    };
    for (int i = pairs.size() - 1; i >= 0; --i) {
        btBroadphaseProxy *a = pairs[i].m_pProxy0, *b = pairs[i].m_pProxy1;
        if (!MayTouch(entryOf(a), entryOf(b))) m_pairCache->removeOverlappingPair(a, b, dispatcher);
    }

    for (const Entry& fixed : m_statics) {
        if (!fixed.m_bounds.Overlaps(allMoving)) continue;
        for (const Entry& moving : m_moving) PairUp(fixed, moving);
    }
    // The handle breaks ties, so that bodies with equal starts are always swept in the same order.
    std::ranges::sort(m_swept, {},
                      [](const Entry& entry) { return std::pair(entry.m_bounds.m_min.z, entry.m_handle); });
    for (auto a = m_swept.begin(); a != m_swept.end(); ++a) {
        // Sorted by start, so once one begins past the end of `a`, the later ones do too: if `a`
        // spans 0 to 2, a start of 1.5 is tested and one of 2.5 ends the search.
        for (auto b = a + 1; b != m_swept.end() && b->m_bounds.m_min.z <= a->m_bounds.m_max.z; ++b) PairUp(*a, *b);
    }
}

} // namespace engine
